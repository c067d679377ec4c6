-- Servicios_Micros_Desasignar(@Empresa, @Servicio, @Fecha, @Usuario)
-- Takes the bus off a service; the service keeps the seat map the bus gave
-- it. Answers Error and Mensaje: 1 no such service, 2 no bus assigned, 3 a
-- deleted service, 4 another connection holds the service locked.
@include services/_common/Sesion_Servidor.sql;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT ServicioId AS "@ServicioId", Interno AS "@Interno", Estado AS "@Estado" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 1 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 2 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' no tiene unidad asignada' AS "@message" WHERE @Interno IS NULL;
SELECT 3 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' está eliminado' AS "@message" WHERE @Estado = 'SE';
SELECT 4 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
UPDATE Servicios SET EmpresaInterno = NULL, Interno = NULL WHERE ServicioId = @ServicioId;
SELECT 0 AS Error, '' AS Mensaje;
