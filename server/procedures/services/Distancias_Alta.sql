-- Distancias_Alta(@Empresa, @Origen, @Destino, @Kms)
-- Records the kilometres between two stops, both ways. Returns 0 when stored,
-- 1 for a stop that does not exist and 2 for a distance that is no positive number.
SELECT CAST(trim(coalesce(@Origen, '')) AS INT) AS "@O", CAST(trim(coalesce(@Destino, '')) AS INT) AS "@D",
       CAST(trim(coalesce(@Kms, '')) AS INT) AS "@K";
SELECT 1 AS "@return" WHERE NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @O)
                         OR NOT EXISTS (SELECT 1 FROM Paradas WHERE Parada = @D);
SELECT 2 AS "@return" WHERE @K IS NULL OR @K <= 0;
INSERT OR REPLACE INTO Distancias (Empresa, Origen, Destino, Kms) VALUES (trim(@Empresa), @O, @D, @K);
INSERT OR REPLACE INTO Distancias (Empresa, Origen, Destino, Kms) VALUES (trim(@Empresa), @D, @O, @K);
SELECT 0 AS "@return";
