-- Servicios_Clases_Servicios_Asi(@Empresa, @Servicio, @Fecha, @Clase, @Usuario)
-- Sets the service class of a dated service and records it in the
-- service's history. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/Servicio_Asignado.sql;
SELECT trim(coalesce(@Clase, '')) AS "@C";
SELECT 2 AS "@refuse", 'Debe indicar una clase de servicio' AS "@message" WHERE @C = '';
SELECT 3 AS "@refuse", 'No existe la clase de servicio ' || @C AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosClases WHERE Empresa = @E AND Clase = @C);
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT @Id, getdate(), 'CS', @C || ' ' || (SELECT Descripcion FROM ServiciosClases WHERE Empresa = @E AND Clase = @C),
       @UsuarioSesion
 WHERE coalesce((SELECT Clase FROM Servicios WHERE ServicioId = @Id), '') <> @C;
UPDATE Servicios SET Clase = @C WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
