-- Servicios_Estado_Activar(@Empresa, @Servicio, @Fecha, @Usuario)
-- Puts a service on sale after the user confirmed it over the notice of
-- Servicios_Estado_Modificar2 (code 1). Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@CodigoEmpresa";
SELECT ServicioId AS "@ServicioId", upper(trim(Estado)) AS "@Actual" FROM Servicios
 WHERE Empresa = @CodigoEmpresa AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT 3 AS "@refuse", 'El servicio no existe' AS "@message" WHERE @ServicioId IS NULL;
SELECT 3 AS "@refuse", 'No se puede activar un servicio en este estado' AS "@message" WHERE @Actual NOT IN ('AC', 'IN');
UPDATE Servicios SET Estado = 'AC' WHERE ServicioId = @ServicioId AND Estado <> 'AC';
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT @ServicioId, getdate(), 'AC', strftime('%d/%m/%Y %H:%M', getdate()) || ' ' || @UsuarioSesion || ' (confirmado)',
       @UsuarioSesion
 WHERE @Actual = 'IN';
SELECT 0 AS Error, '' AS Mensaje;
