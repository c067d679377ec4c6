-- Servicios_PasajerosInt_Ocupaciones_Alta(@Descripcion)
-- Adds an occupation of international passengers.
SELECT trim(coalesce(@Descripcion, '')) AS "@Texto";
SELECT 1 AS "@refuse", 'Debe ingresar una descripción válida' AS "@message" WHERE @Texto = '';
SELECT 2 AS "@refuse", 'Ese código de ocupacion ya existe' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PasajerosIntOcupaciones WHERE upper(Descripcion) = upper(@Texto));
INSERT INTO PasajerosIntOcupaciones (Descripcion) VALUES (@Texto);
SELECT 0 AS Error, '' AS Mensaje;
