-- Servicios_FueraLinea_Consulta2(@Empresa, @Servicio, @Fecha)
-- The record of a new-format off-line service, one row.
@include passengers/_common/FueraLinea_Clave.sql;
@include passengers/_common/FueraLinea_Registro.sql;
