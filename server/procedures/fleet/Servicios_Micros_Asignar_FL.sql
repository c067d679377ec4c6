-- Servicios_Micros_Asignar_FL(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis)
-- Assigns a bus (company combo text and chassis) to an off-line trip.
-- Returns 1, doing nothing, when this connection's assignment lock on the
-- trip is more than 30 minutes old; a missing trip or bus, or a trip another
-- connection holds locked, is an error.
CREATE TEMP TABLE IF NOT EXISTS SesionServidor (Sesion VARCHAR(20) NOT NULL);
INSERT INTO SesionServidor (Sesion) SELECT lower(hex(randomblob(8))) WHERE NOT EXISTS (SELECT 1 FROM SesionServidor);
SELECT Sesion AS "@Sesion" FROM SesionServidor;
SELECT CASE WHEN instr(trim(coalesce(@EmpresaMicro, '')), ' ') > 0
            THEN substr(trim(@EmpresaMicro), 1, instr(trim(@EmpresaMicro), ' ') - 1)
            ELSE trim(coalesce(@EmpresaMicro, '')) END AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha)
   AND Estado <> 'SE';
SELECT Interno AS "@Interno" FROM Internos WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT 'La unidad no existe' AS "@raiserror" WHERE @Interno IS NULL;
SELECT 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion AND Alta >= datetime(getdate(), '-12 hours'));
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion = @Sesion AND Operacion = 'ASI'
                  AND Alta < datetime(getdate(), '-30 minutes'));
UPDATE Servicios SET EmpresaInterno = @EmpresaBus, Interno = @Interno WHERE ServicioId = @ServicioId;
SELECT 0 AS "@return";
