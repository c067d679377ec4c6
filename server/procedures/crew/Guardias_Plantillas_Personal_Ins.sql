-- Guardias_Plantillas_Personal_Ins(@PlantillaId, @Empresa, @Legajo, @Orden, @Audit_Revision)
-- Puts a driver on a template at an order number, also when he is on it
-- already. Refuses (1) an unknown template or driver.
SELECT CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@P", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@L",
       CAST(trim(coalesce(@Orden, '')) AS INT) AS "@N";
SELECT 1 AS "@refuse", 'La plantilla no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Guardias_Plantillas WHERE PlantillaId = @P);
SELECT 1 AS "@refuse", 'El conductor no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @L AND Empresa = codigo(@Empresa));
INSERT INTO Guardias_Plantillas_Personal (PlantillaId, Legajo, Orden) VALUES (@P, @L, @N)
    ON CONFLICT (PlantillaId, Legajo) DO UPDATE SET Orden = excluded.Orden;
SELECT 0 AS Error, '' AS Mensaje;
