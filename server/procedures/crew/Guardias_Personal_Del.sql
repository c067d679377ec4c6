-- Guardias_Personal_Del(@GuardiaId, @Empresa, @Legajo, @Audit_Revision)
-- Takes a driver off a guard shift. Refuses (1) a driver whose attendance
-- or closing is registered.
SELECT CAST(trim(coalesce(@GuardiaId, '')) AS INT) AS "@G", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@L";
SELECT 1 AS "@refuse", 'El conductor tiene presencia o cierre registrado' AS "@message"
 WHERE EXISTS (SELECT 1 FROM GuardiasPersonal WHERE GuardiaId = @G AND Legajo = @L
                  AND (Presencia IS NOT NULL OR CierreFecha IS NOT NULL));
DELETE FROM GuardiasPersonal
 WHERE GuardiaId = @G AND Legajo = @L
   AND EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = @L AND p.Empresa = codigo(@Empresa));
SELECT 0 AS Error, '' AS Mensaje;
