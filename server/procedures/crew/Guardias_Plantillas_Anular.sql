-- Guardias_Plantillas_Anular(@PlantillaId, @Anulado, @Usuario)
-- Voids an active template (@Anulado '0') or reactivates a voided one
-- ('1'). Returns 0 when done, 1 when the template is not in that state.
SELECT CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@P", trim(coalesce(@Anulado, '')) AS "@A";
SELECT 1 AS "@return"
 WHERE @A NOT IN ('0', '1')
    OR NOT EXISTS (SELECT 1 FROM Guardias_Plantillas WHERE PlantillaId = @P AND Anulado = CAST(@A AS INT));
UPDATE Guardias_Plantillas SET Anulado = 1 - Anulado WHERE PlantillaId = @P;
SELECT 0 AS "@return";
