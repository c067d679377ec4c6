-- Servicios_FueraLinea_Pasajeros_Reporte3(@Empresa, @Servicio, @Fecha, @Usuario, @ConListado = '1')
-- The rows of the new-format off-line service sheet, with or without its passengers.
@include passengers/_common/FueraLinea_Clave.sql;
@include passengers/_common/FueraLinea_Hoja.sql;
