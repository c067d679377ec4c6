-- Cajas_Preliminar_Baja(@Agencia, @Usuario)
-- Removes the preliminary closing of an agency and user, when there is one.
DELETE FROM Cajas_Preliminares WHERE Agencia = upper(trim(coalesce(@Agencia, ''))) AND Usuario = upper(trim(coalesce(@Usuario, '')));
