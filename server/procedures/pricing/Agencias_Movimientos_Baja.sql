-- Agencias_Movimientos_Baja(@Empresa, @Codigo, @Anulado)
-- Annuls (@Anulado '1') or re-activates ('0') a movement type; a type of the
-- system is never changed. Answers Error (0 done) and Mensaje.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Codigo, '')) AS "@C", trim(coalesce(@Anulado, '')) AS "@Estado";
SELECT 1 AS "@refuse", 'El tipo de movimiento ' || @C || ' no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos WHERE Empresa = @E AND Codigo = @C);
SELECT 2 AS "@refuse", 'El tipo de movimiento ' || @C || ' es de sistema y no puede modificarse' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Agencias_Movimientos_Tipos WHERE Empresa = @E AND Codigo = @C AND Sistema = 1);
SELECT 3 AS "@refuse", 'Estado inválido' AS "@message" WHERE @Estado NOT IN ('0', '1');
UPDATE Agencias_Movimientos_Tipos SET Anulado = CAST(@Estado AS INT) WHERE Empresa = @E AND Codigo = @C;
SELECT 0 AS Error, '' AS Mensaje;
