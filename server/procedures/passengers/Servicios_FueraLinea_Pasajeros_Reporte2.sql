-- Servicios_FueraLinea_Pasajeros_Reporte2(@Empresa, @Servicio, @Fecha, @Usuario)
-- The rows of the off-line service sheet with its passenger list.
@include passengers/_common/FueraLinea_Clave.sql;
SELECT '1' AS "@ConListado";
@include passengers/_common/FueraLinea_Hoja.sql;
