-- Servicios_Bloquear_Desdobles(@Empresa, @Servicio, @Fecha, @Operacion, @Usuario)
-- Locks a service for its split. Returns 0 when this connection holds the
-- lock, 1 when it cannot be locked and 2 when a seat of it is being sold.
CREATE TEMP TABLE IF NOT EXISTS SesionServidor (Sesion VARCHAR(20) NOT NULL);
INSERT INTO SesionServidor (Sesion) SELECT lower(hex(randomblob(8))) WHERE NOT EXISTS (SELECT 1 FROM SesionServidor);
SELECT Sesion AS "@Sesion" FROM SesionServidor;
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha) AND Estado IN ('AC', 'IN');
SELECT 1 AS "@return" WHERE @ServicioId IS NULL;
DELETE FROM ServiciosBloqueos WHERE Alta < datetime(getdate(), '-12 hours');
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosButacasEnVenta WHERE ServicioId = @ServicioId);
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
INSERT OR REPLACE INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta)
VALUES (@ServicioId, upper(trim(@Operacion)), upper(trim(@Usuario)), @Sesion, getdate());
SELECT 0 AS "@return";
