-- Refuses a new agreed value @V of company @Emp between stops @O and @D
-- unless the company and both stops exist, the stops differ and the value
-- is above 0. Sets nothing.
SELECT 'La empresa no existe' AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Empresas WHERE rowid = @Emp);
SELECT 'Las paradas de origen y destino deben existir' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @O) OR NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @D);
SELECT 'Las paradas de origen y destino no pueden ser iguales' AS "@raiserror" WHERE @O = @D;
SELECT 'El valor pactado debe ser mayor que 0' AS "@raiserror" WHERE NOT @V > 0;
