-- Personal_Reintegros_TmpIns(@Empresa, @Numero)
-- One voucher of the print batch.
@include staffpay/_comun/ValesImpresionTmp.sql;
INSERT INTO ValesImpresionTmp (Empresa, Numero)
VALUES (trim(coalesce(@Empresa, '')), CAST(nullif(trim(coalesce(@Numero, '')), '') AS INT));
