-- Servicios_FueraLinea_Eliminar2(@Empresa, @Servicio, @Fecha, @Usuario)
-- Deletes an off-line service: it stays as "SE" with its bus and crew taken
-- off. Answers Error and Mensaje: 1 no such service, 2 not an off-line
-- service, 3 already deleted, 4 another connection holds it locked.
@include services/_common/Sesion_Servidor.sql;
@include services/_common/Bloqueos_Vigentes.sql;
SELECT ServicioId AS "@ServicioId", Estado AS "@Estado" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT 1 AS "@refuse", 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'El servicio ya se encuentra eliminado.' AS "@message" WHERE @Estado = 'SE';
SELECT 2 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' no es un servicio fuera de línea' AS "@message" WHERE @Estado <> 'FL';
SELECT 4 AS "@refuse", 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
UPDATE Servicios
   SET Estado = 'SE', EmpresaInterno = NULL, Interno = NULL, Chofer1 = NULL, EmpresaChofer1 = NULL, Chofer2 = NULL,
       EmpresaChofer2 = NULL, Azafata = NULL, EmpresaAzafata = NULL
 WHERE ServicioId = @ServicioId;
SELECT 0 AS Error, '' AS Mensaje;
