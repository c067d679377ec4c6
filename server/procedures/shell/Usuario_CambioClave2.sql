-- Usuario_CambioClave2(@Empresa, @Usuario, @ClaveAnterior, @ClaveNueva)
SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Empresa = @Empresa) THEN 1
            WHEN NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Clave = @ClaveAnterior) THEN 2
            WHEN @ClaveNueva = @ClaveAnterior THEN 3
            ELSE 0 END AS "@error";
UPDATE Usuarios SET Clave = @ClaveNueva, FechaCambioClave = getdate()
 WHERE Usuario = @Usuario AND @error = 0;
SELECT @error AS Error,
       CASE @error WHEN 1 THEN 'El usuario no existe en la empresa'
                   WHEN 2 THEN 'La clave anterior no es correcta'
                   WHEN 3 THEN 'La nueva clave no puede ser igual a la anterior'
                   ELSE '' END AS Mensaje;
