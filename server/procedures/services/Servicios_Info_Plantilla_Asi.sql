-- Servicios_Info_Plantilla_Asi(@Empresa, @Servicio, @Fecha, @Plantilla, @Identificacion, @Catering)
-- Sets the characteristics template, the identification code (0 to 999)
-- and the catering code (1 to 4, or none) of a dated service. Answers
-- Error and Mensaje.
@include services/_common/Servicio_Asignado.sql;
SELECT trim(coalesce(@Plantilla, '')) AS "@P", trim(coalesce(@Identificacion, '')) AS "@I",
       trim(coalesce(@Catering, '')) AS "@C";
SELECT 2 AS "@refuse", 'No existe la plantilla de características ' || @P AS "@message"
 WHERE @P <> '' AND NOT EXISTS (SELECT 1 FROM Servicios_InfoPlantillas WHERE Empresa = @E AND Codigo = @P);
SELECT 3 AS "@refuse", 'El código de identificación debe ser un número de 0 a 999' AS "@message"
 WHERE @I <> '' AND (@I GLOB '*[^0-9]*' OR length(@I) > 3);
SELECT 4 AS "@refuse", 'El código de cátering debe ser 1, 2, 3 o 4' AS "@message" WHERE @C NOT IN ('', '1', '2', '3', '4');
UPDATE Servicios SET InfoPlantilla = @P, CodigoIdentificacion = @I, Catering = @C WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
