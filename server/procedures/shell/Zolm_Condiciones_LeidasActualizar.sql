-- Zolm_Condiciones_LeidasActualizar(@Usuario, @CondicionId)
-- Records that the session's user accepted the conditions of use, whatever
-- user the call names.
@include shell/_common/Usuario_Sesion.sql;
SELECT 1 AS "@refuse", 'Las condiciones de uso aceptadas no existen' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Zolm_Condiciones WHERE CondicionId = @CondicionId);
INSERT OR REPLACE INTO Zolm_CondicionesLeidas (Usuario, CondicionId, Fecha)
VALUES (@UsuarioSesion, CAST(@CondicionId AS INTEGER), getdate());
SELECT 0 AS Error, '' AS Mensaje;
