-- Servicios_AsignarMenor_Alta(@Empresa, @Servicio, @Fecha, @EmpresaDistribucion, @Chasis, @Distribucion, @Usuario, @ObtieneCalidadTaquilla)
-- Applies the reseating of a service's passengers onto the seat map of the
-- bus it is given (its code in the first three characters of
-- @Distribucion, of the company of the combo text @EmpresaDistribucion, the
-- bus by its chassis): every passenger of the service must be in the
-- session's batch (ServiciosRevoleoTmp) once, on a seat of the new map, no seat twice
-- over a stretch; then the bus is assigned as Servicios_Micros_Asignar2
-- does ("1" in @ObtieneCalidadTaquilla: the seats take the bus's classes).
-- The user must hold the right to assign buses and this connection the
-- service's lock, taken less than 30 minutes ago for an assignment. Answers
-- Error and Mensaje; a refusal changes nothing.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Sesion_Servidor.sql;
@include seats/_common/ServiciosRevoleoTmp.sql;
@include fleet/_common/DistribucionesExcepcionesTmp.sql;
SELECT codigo(@EmpresaDistribucion) AS "@EmpresaBus",
       CAST(substr(trim(coalesce(@Distribucion, '')), 1, 3) AS INT) AS "@DistribucionNueva";
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaServicio", Estado AS "@EstadoServicio" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, ''))
   AND Fecha = fecha(nullif(trim(coalesce(@Fecha, '')), ''));
SELECT Interno AS "@Interno", Distribucion AS "@DistribucionBus" FROM Internos
 WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 1 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message"
 WHERE @ServicioId IS NULL;
SELECT 1 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' está borrado' AS "@message" WHERE @EstadoServicio = 'SE';
SELECT 'Asignar Micros' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT 2 AS "@refuse", 'No tiene permiso para asignar unidades' AS "@message" WHERE @Permitido = 0;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT 3 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
SELECT 3 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' no está bloqueado para la asignación' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion = @Sesion);
SELECT 4 AS "@refuse",
       'No se ha realizado el proceso del servicio ya que ha transcurrido demasiado tiempo desde el inicio del mismo.  '
       || 'Por favor vuelva a realizarlo' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos WHERE ServicioId = @ServicioId AND Sesion = @Sesion
                  AND Operacion = 'ASI' AND Alta < datetime(getdate(), '-30 minutes'));
SELECT 5 AS "@refuse", 'La unidad no existe' AS "@message" WHERE @Interno IS NULL;
SELECT 6 AS "@refuse", 'No se pudo recuperar el plano de la Unidad' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Distribuciones WHERE Empresa = @EmpresaBus AND Distribucion = @DistribucionNueva);
SELECT 7 AS "@refuse", 'El plano elegido no es el de la unidad' AS "@message"
 WHERE @DistribucionBus IS NOT @DistribucionNueva;
SELECT @ServicioId AS "@Id1", NULL AS "@Id2", @EmpresaBus AS "@MapaEmpresa", @DistribucionNueva AS "@MapaDistribucion";
@include seats/_common/Revoleo_Resolver.sql;
@include seats/_common/Revoleo_Validar.sql;
@include seats/_common/Pasajeros_Mover.sql;
@include fleet/_common/Unidad_Poner.sql;
INSERT INTO ServiciosButacasCalidades (ServicioId, Butaca, Calidad)
SELECT @ServicioId, Butaca, Calidad FROM DistribucionesExcepcionesTmp
 WHERE trim(coalesce(@ObtieneCalidadTaquilla, '')) <> '1';
SELECT 0 AS Error, '' AS Mensaje;
