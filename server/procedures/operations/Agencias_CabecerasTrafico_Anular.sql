-- Agencias_CabecerasTrafico_Anular(@Id, @Anulado, @Usuario)
-- Annuls an active suggested-times record (@Anulado '0') or activates an
-- annulled one ('1'). Returns 0 when done, 1 when the record does not exist
-- or is no longer in the state the list showed.
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@Registro", CAST(trim(coalesce(@Anulado, '')) AS INT) AS "@Estaba";
SELECT 1 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM Agencias_CabecerasTrafico WHERE Id = @Registro AND Anulado = @Estaba);
UPDATE Agencias_CabecerasTrafico SET Anulado = 1 - @Estaba WHERE Id = @Registro;
SELECT 0 AS "@return";
