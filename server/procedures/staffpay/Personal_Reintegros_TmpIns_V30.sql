-- Personal_Reintegros_TmpIns_V30(@Empresa, @Numero, @Id)
-- One voucher of the payment being sent.
@include staffpay/_comun/ValesPagoTmp.sql;
INSERT INTO ValesPagoTmp (Empresa, Numero, Id)
VALUES (trim(coalesce(@Empresa, '')), CAST(nullif(trim(coalesce(@Numero, '')), '') AS INT),
        CAST(nullif(trim(coalesce(@Id, '')), '') AS INT));
