-- Servicios_Bloquear_Desdobles(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)
-- Locks a service for its split. Returns 0 when this connection holds the
-- lock, 1 when it cannot be locked and 2 when a seat of it is being sold.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha) AND Estado IN ('AC', 'IN');
SELECT 1 AS "@return" WHERE @ServicioId IS NULL;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId);
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
@include services/_common/Bloqueo_Tomar.sql;
