-- Servicios_Micros_Asignar_FL(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis)
-- Assigns a bus (company combo text and chassis) to an off-line trip.
-- Returns 1, doing nothing, when this connection's assignment lock on the
-- trip is more than 30 minutes old; a missing trip or bus, or a trip another
-- connection holds locked, is an error.
@include services/_common/Sesion_Servidor.sql;
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha)
   AND Estado <> 'SE';
SELECT Interno AS "@Interno" FROM Internos WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT 'La unidad no existe' AS "@raiserror" WHERE @Interno IS NULL;
@include fleet/_common/Bloqueo_Asignacion.sql;
UPDATE Servicios SET EmpresaInterno = @EmpresaBus, Interno = @Interno WHERE ServicioId = @ServicioId;
SELECT 0 AS "@return";
