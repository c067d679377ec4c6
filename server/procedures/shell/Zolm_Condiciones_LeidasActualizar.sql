-- Zolm_Condiciones_LeidasActualizar(@Usuario, @CondicionId)
SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Zolm_Condiciones WHERE CondicionId = @CondicionId) THEN 1
            WHEN NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario) THEN 2
            ELSE 0 END AS "@error";
INSERT OR REPLACE INTO Zolm_CondicionesLeidas (Usuario, CondicionId, Fecha)
SELECT @Usuario, CAST(@CondicionId AS INTEGER), getdate() WHERE @error = 0;
SELECT @error AS Error,
       CASE @error WHEN 1 THEN 'Las condiciones de uso aceptadas no existen'
                   WHEN 2 THEN 'El usuario no existe' ELSE '' END AS Mensaje;
