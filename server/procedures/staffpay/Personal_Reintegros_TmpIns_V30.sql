-- Personal_Reintegros_TmpIns_V30(@Empresa, @Numero, @Id)
-- Adds a voucher of the guard board to the session's list of selected
-- vouchers; the row id, when given, must be that voucher's.
@include staffpay/_common/ValesTmp.sql;
INSERT INTO ValesTmp (Empresa, Numero)
SELECT codigo(@Empresa), CAST(@Numero AS INT)
 WHERE nullif(trim(coalesce(@Id, '')), '') IS NULL
    OR EXISTS (SELECT 1 FROM PersonalReintegros WHERE Empresa = codigo(@Empresa) AND Numero = CAST(@Numero AS INT)
                                                  AND rowid = CAST(@Id AS INT));
