-- Servicios_DesBloquear2(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)
-- Releases the lock this connection holds on a service for that operation.
-- Returns 0 when it was released, 1 when this connection held no such lock.
@include services/_common/Sesion_Servidor.sql;
SELECT b.ServicioId AS "@ServicioId" FROM ServiciosBloqueos b
  JOIN Servicios s ON s.ServicioId = b.ServicioId
 WHERE s.Empresa = @Empresa AND s.Servicio = @Servicio AND s.Fecha = fecha(@Fecha)
   AND b.Sesion = @Sesion AND b.Operacion = upper(trim(@Operacion));
SELECT 1 AS "@return" WHERE @ServicioId IS NULL;
DELETE FROM ServiciosBloqueos WHERE ServicioId = @ServicioId;
SELECT 0 AS "@return";
