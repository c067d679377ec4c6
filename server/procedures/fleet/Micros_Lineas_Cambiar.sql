-- Micros_Lineas_Cambiar(@Empresa, @Chasis, @Linea, @Usuario)
-- Puts a bus (company combo text and chassis) on a line of its company,
-- given as its list text (the code before the first blank).
SELECT codigo(@Empresa)
           AS "@Codigo",
       codigo(@Linea)
           AS "@CodigoLinea";
SELECT 1 AS "@refuse", 'La unidad no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = @Codigo AND Chasis = trim(coalesce(@Chasis, '')));
SELECT 2 AS "@refuse", 'La línea ' || @CodigoLinea || ' no es una línea de la empresa de la unidad' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Lineas WHERE Empresa = @Codigo AND Linea = @CodigoLinea);
UPDATE Internos SET Linea = @CodigoLinea
 WHERE Empresa = @Codigo AND Chasis = trim(@Chasis);
SELECT 0 AS Error, '' AS Mensaje;
