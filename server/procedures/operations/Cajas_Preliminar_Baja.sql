-- Cajas_Preliminar_Baja(@Agencia, @Usuario)
-- Removes the session user's preliminary closing at an agency, when there is one.
@include shell/_common/Usuario_Sesion.sql;
DELETE FROM Cajas_Preliminares WHERE Agencia = upper(trim(coalesce(@Agencia, ''))) AND Usuario = @UsuarioSesion;
