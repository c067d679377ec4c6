-- Guardias_Personal_Ins(@GuardiaId, @Empresa, @Legajo, @Orden, @Audit_Revision)
-- Puts a driver on a guard shift at an order number, also when he is on it
-- already; a new entry takes the shift's period. Refuses (1) an unknown
-- shift or driver.
SELECT CAST(trim(coalesce(@GuardiaId, '')) AS INT) AS "@G", CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@L",
       CAST(trim(coalesce(@Orden, '')) AS INT) AS "@N";
SELECT 1 AS "@refuse", 'La guardia no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Guardias WHERE GuardiaId = @G);
SELECT 1 AS "@refuse", 'El conductor no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @L AND Empresa = codigo(@Empresa));
UPDATE GuardiasPersonal SET Orden = @N WHERE GuardiaId = @G AND Legajo = @L;
INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta, Orden)
SELECT GuardiaId, @L, Desde, Hasta, @N FROM Guardias
 WHERE GuardiaId = @G AND NOT EXISTS (SELECT 1 FROM GuardiasPersonal WHERE GuardiaId = @G AND Legajo = @L);
SELECT 0 AS Error, '' AS Mensaje;
