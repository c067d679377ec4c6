-- Micros_Cabeceras_Cambiar(@Empresa, @Chasis, @CabeceraId, @Usuario)
-- Bases a bus (company combo text and chassis) at a traffic head of its company.
SELECT codigo(@Empresa)
           AS "@Codigo";
SELECT 1 AS "@refuse", 'La unidad no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Internos WHERE Empresa = @Codigo AND Chasis = trim(coalesce(@Chasis, '')));
SELECT 2 AS "@refuse", 'La cabecera no es una cabecera de tráfico de la empresa de la unidad' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_CabecerasTrafico
                    WHERE Id = CAST(@CabeceraId AS INT) AND Empresa = @Codigo AND Activa = 'S');
UPDATE Internos SET CabeceraId = CAST(@CabeceraId AS INT)
 WHERE Empresa = @Codigo AND Chasis = trim(@Chasis);
SELECT 0 AS Error, '' AS Mensaje;
