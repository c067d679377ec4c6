-- Personal_Reintegros_TmpIns(@Empresa, @Numero)
-- Adds a voucher to the session's list of selected vouchers.
@include staffpay/_common/ValesTmp.sql;
INSERT INTO ValesTmp (Empresa, Numero) VALUES (codigo(@Empresa), CAST(@Numero AS INT));
