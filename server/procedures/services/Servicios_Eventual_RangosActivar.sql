-- Servicios_Eventual_RangosActivar(@Empresa, @Servicio, @Fecha, @Usuario, @Conexion)
-- Closes the range work under its key: releases the locks the range took
-- and forgets its dates.
CREATE TEMP TABLE IF NOT EXISTS SesionServidor (Sesion VARCHAR(20) NOT NULL);
INSERT INTO SesionServidor (Sesion) SELECT lower(hex(randomblob(8))) WHERE NOT EXISTS (SELECT 1 FROM SesionServidor);
SELECT Sesion AS "@Sesion" FROM SesionServidor;
DELETE FROM ServiciosBloqueos
 WHERE Sesion = @Sesion
   AND ServicioId IN (SELECT ServicioId FROM ServiciosEventualRangos WHERE Conexion = trim(@Conexion) AND Tomado = 1);
DELETE FROM ServiciosEventualRangos WHERE Conexion = trim(@Conexion);
