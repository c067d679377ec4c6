-- Servicios_Restriccion_tmp_Alta(@Empresa, @Servicio, @Fecha, @Restriccion)
-- One changed service percentage of the session's save.
@include services/_common/ServiciosRestriccionTmp.sql;
INSERT INTO ServiciosRestriccionTmp VALUES (substr(trim(@Empresa), 1, 3), trim(@Servicio), fecha(@Fecha),
                                            CAST(replace(trim(@Restriccion), ',', '.') AS REAL));
