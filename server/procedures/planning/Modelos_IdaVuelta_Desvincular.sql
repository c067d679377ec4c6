-- Modelos_IdaVuelta_Desvincular(@Empresa, @Modelo, @Usuario)
-- Removes the pairing of outbound model @Modelo and its return: neither names
-- the other any more. A model with no return is left as it is.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@Ida";
SELECT trim(Vuelta) AS "@V" FROM Modelos WHERE Empresa = @E AND Modelo = @Ida AND trim(coalesce(Vuelta, '')) <> '';
UPDATE Modelos SET Vuelta = NULL, Ida = 0, ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Modelo = @V AND trim(coalesce(Vuelta, '')) = @Ida;
UPDATE Modelos SET Vuelta = NULL, ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Modelo = @Ida AND @V IS NOT NULL;
