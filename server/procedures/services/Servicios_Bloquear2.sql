-- Servicios_Bloquear2(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)
-- Locks a service before an occasional service is derived from it. Returns
-- 0 when this connection holds the lock, 1 when it is momentarily locked
-- (no such service, another connection holds it, or a seat is being sold)
-- and 2 when seats of it are stocked for agencies.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha);
SELECT 1 AS "@return" WHERE @ServicioId IS NULL;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion)
                         OR EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId);
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosStock WHERE ServicioId = @ServicioId AND Butacas > 0);
@include services/_common/Bloqueo_Tomar.sql;
