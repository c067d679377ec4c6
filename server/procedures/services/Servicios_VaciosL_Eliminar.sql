-- Servicios_VaciosL_Eliminar(@Empresa, @Servicio, @Fecha, @Usuario)
-- Deletes an empty positioning run with what hangs on it. Answers Error and
-- Mensaje: 1 no such run, 2 not an empty run, 3 its vouchers were issued or
-- printed, 4 another connection holds it locked.
@include services/_common/Sesion_Servidor.sql;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT ServicioId AS "@ServicioId", Estado AS "@Estado", Reintegros AS "@Reintegros" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 1 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 2 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' no es un vacío de línea' AS "@message" WHERE @Estado <> 'VL';
SELECT 3 AS "@refuse", 'El servicio tiene reintegros emitidos: no puede eliminarse' AS "@message"
 WHERE @Reintegros IN ('E', 'I') OR EXISTS (SELECT 1 FROM ServiciosReintegrosVales WHERE ServicioId = @ServicioId);
SELECT 4 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
DELETE FROM ServiciosBloqueos WHERE ServicioId = @ServicioId;
DELETE FROM ServiciosParadasInhabilitadas WHERE ServicioId = @ServicioId;
DELETE FROM ServiciosGrillaTmp WHERE ServicioId = @ServicioId;
DELETE FROM ServiciosTramosPersonal WHERE ServicioId = @ServicioId;
DELETE FROM Servicios WHERE ServicioId = @ServicioId;
SELECT 0 AS Error, '' AS Mensaje;
