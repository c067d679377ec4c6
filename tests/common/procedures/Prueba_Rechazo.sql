-- Prueba_Rechazo(@Parada, @Descripcion)
-- A write in the standard form: the first check that holds is the answer.
SELECT 1 AS "@refuse", 'Falta la parada' AS "@message" WHERE @Parada IS NULL;
SELECT 2 AS "@refuse", 'La parada ya existe' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Paradas WHERE Parada = @Parada);
SELECT 3 AS "@refuse", 'Falta la descripción' AS "@message" WHERE trim(COALESCE(@Descripcion, '')) = '';
INSERT INTO Paradas (Parada, Descripcion) VALUES (@Parada, @Descripcion);
SELECT 0 AS Error, '' AS Mensaje;
