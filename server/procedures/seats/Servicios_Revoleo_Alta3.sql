-- Servicios_Revoleo_Alta3(@Empresa1, @Servicio1, @Fecha1, @Empresa2, @Servicio2, @Fecha2, @Usuario, @TipoOperacion)
-- Applies the session's seat-move batch (ServiciosRevoleoTmp) to service 1 and,
-- when one is named, service 2: every passenger of both must be in the
-- batch once; each goes to the service, seat and stops its row gives, or
-- nothing moves. @TipoOperacion is "0" for a transfer, which the user must
-- hold the right to, and "1" for a link. Both services must be locked by
-- this connection. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include seats/_common/Revoleo_Alta.sql;
