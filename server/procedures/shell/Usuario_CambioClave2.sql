-- Usuario_CambioClave2(@Empresa, @Usuario, @ClaveAnterior, @ClaveNueva)
SELECT 1 AS "@refuse", 'El usuario no existe en la empresa' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Empresa = @Empresa);
SELECT 2 AS "@refuse", 'La clave anterior no es correcta' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Usuarios WHERE Usuario = @Usuario AND Clave = @ClaveAnterior);
SELECT 3 AS "@refuse", 'La nueva clave no puede ser igual a la anterior' AS "@message"
 WHERE @ClaveNueva = @ClaveAnterior;
UPDATE Usuarios SET Clave = @ClaveNueva, FechaCambioClave = getdate() WHERE Usuario = @Usuario;
SELECT 0 AS Error, '' AS Mensaje;
