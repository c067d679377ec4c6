-- Guardias_Anular(@GuardiaId, @Anulado, @Usuario)
-- Voids an active guard shift (@Anulado '0') or reactivates a voided one
-- ('1'). Returns 0 when done, 1 when the shift is not in that state.
SELECT CAST(trim(coalesce(@GuardiaId, '')) AS INT) AS "@G", trim(coalesce(@Anulado, '')) AS "@A";
SELECT 1 AS "@return"
 WHERE @A NOT IN ('0', '1') OR NOT EXISTS (SELECT 1 FROM Guardias WHERE GuardiaId = @G AND Anulado = CAST(@A AS INT));
UPDATE Guardias SET Anulado = 1 - Anulado WHERE GuardiaId = @G;
SELECT 0 AS "@return";
