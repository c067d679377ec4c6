-- FormasPagos_Servicios_Tmp_Alta(@Empresa, @Forma, @Desc, @Acum)
-- A batch row: one payment form the service being made takes.
@include services/_common/FormasPagosServiciosTmp.sql;
INSERT INTO FormasPagosServiciosTmp (Empresa, Forma, Descuenta, Acumula)
VALUES (trim(@Empresa), trim(@Forma), coalesce(@Desc, 'N'), coalesce(@Acum, 'N'));
