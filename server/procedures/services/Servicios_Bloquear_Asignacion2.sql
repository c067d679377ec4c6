-- Servicios_Bloquear_Asignacion2(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)
-- Locks a service for an assignment, a transfer or a link. Returns 0 when
-- this connection holds the lock, 1 when it cannot be locked (no such
-- service, an inactive service for an assignment, or another connection
-- holds it) and 2 when the sales module is selling a seat of it. A lock of
-- this connection is taken again.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
SELECT ServicioId AS "@ServicioId", Estado AS "@Estado" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha);
SELECT 1 AS "@return" WHERE @ServicioId IS NULL OR (@Estado = 'IN' AND upper(trim(@Operacion)) = 'ASI');
@include services/_common/Bloqueos_Vigentes.sql;
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId);
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
@include services/_common/Bloqueo_Tomar.sql;
