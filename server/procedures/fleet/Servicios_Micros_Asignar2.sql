-- Servicios_Micros_Asignar2(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis, @Usuario, @ObtieneCalidadTaquilla)
-- Assigns a bus (company combo text and chassis) to a service. With
-- @ObtieneCalidadTaquilla "1" the seats take the classes of the bus's seat
-- map; otherwise they keep the classes the session has set aside
-- (Distribuciones_Excepciones_MonoCalidad or the exception seat map). A
-- service of the bus's company takes its seat map. Returns 1, doing nothing,
-- when this connection's assignment lock on the service is more than 30
-- minutes old; a missing or deleted service, a missing bus or a service
-- another connection holds locked is an error.
@include services/_common/Sesion_Servidor.sql;
@include fleet/_common/DistribucionesExcepcionesTmp.sql;
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaServicio", Estado AS "@EstadoServicio" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT Interno AS "@Interno", Distribucion AS "@DistribucionBus" FROM Internos
 WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT 'El servicio ' || trim(@Servicio) || ' está borrado' AS "@raiserror" WHERE @EstadoServicio = 'SE';
SELECT 'La unidad no existe' AS "@raiserror" WHERE @Interno IS NULL;
@include fleet/_common/Bloqueo_Asignacion.sql;
@include fleet/_common/Unidad_Poner.sql;
INSERT INTO ServiciosButacasCalidades (ServicioId, Butaca, Calidad)
SELECT @ServicioId, Butaca, Calidad FROM DistribucionesExcepcionesTmp
 WHERE trim(coalesce(@ObtieneCalidadTaquilla, '')) <> '1';
SELECT 0 AS "@return";
