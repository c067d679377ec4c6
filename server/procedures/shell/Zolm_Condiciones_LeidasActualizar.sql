-- Zolm_Condiciones_LeidasActualizar(@Usuario, @CondicionId)
SELECT 1 AS "@refuse", 'Las condiciones de uso aceptadas no existen' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Zolm_Condiciones WHERE CondicionId = @CondicionId);
SELECT 2 AS "@refuse", 'El usuario no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario);
INSERT OR REPLACE INTO Zolm_CondicionesLeidas (Usuario, CondicionId, Fecha)
VALUES (@Usuario, CAST(@CondicionId AS INTEGER), getdate());
SELECT 0 AS Error, '' AS Mensaje;
