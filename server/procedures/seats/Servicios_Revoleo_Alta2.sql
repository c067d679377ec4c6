-- Servicios_Revoleo_Alta2(@Empresa1, @Servicio1, @Fecha1, @Empresa2, @Servicio2, @Fecha2, @Usuario)
-- The transfer's apply call of the earlier transfer window: applies the
-- session's seat-move batch (ServiciosRevoleoTmp) to service 1 and, when one
-- is named, service 2, as Servicios_Revoleo_Alta3 does for a transfer:
-- every passenger of both must be in the batch once, the user must hold
-- the transfer right and both services must be locked by this connection.
-- Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT '0' AS "@TipoOperacion";
@include seats/_common/Revoleo_Alta.sql;
