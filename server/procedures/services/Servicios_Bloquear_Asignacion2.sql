-- Servicios_Bloquear_Asignacion2(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)
-- Locks a service for an assignment, a transfer or a link. Returns 0 when
-- this connection holds the lock, 1 when it cannot be locked (no such
-- service, or another connection holds it) and 2 when the sales module is
-- selling a seat of it. A lock of this connection is taken again.
CREATE TEMP TABLE IF NOT EXISTS SesionServidor (Sesion VARCHAR(20) NOT NULL);
INSERT INTO SesionServidor (Sesion) SELECT lower(hex(randomblob(8))) WHERE NOT EXISTS (SELECT 1 FROM SesionServidor);
SELECT Sesion AS "@Sesion" FROM SesionServidor;
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha);
SELECT 1 AS "@return" WHERE @ServicioId IS NULL;
DELETE FROM ServiciosBloqueos WHERE Alta < datetime(getdate(), '-12 hours');
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId);
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
INSERT OR REPLACE INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta)
VALUES (@ServicioId, upper(trim(@Operacion)), upper(trim(@Usuario)), @Sesion, getdate());
SELECT 0 AS "@return";
