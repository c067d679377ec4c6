-- Personal_Empresas_Cb(@Empresa, @Legajo)
-- The companies a staff member works with: every active company for a user
-- authorised for all of them, else the user's own and those named in the
-- authorisation.
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = trim(coalesce(@Empresa, ''))), '')
           AS "@Autorizado";
SELECT e.Empresa, e.Nombre
  FROM Empresas e
 WHERE e.Activa = 'S'
   AND (@Autorizado = 'TODAS' OR e.Empresa = trim(coalesce(@Empresa, '')) OR instr(@Autorizado, e.Empresa) > 0)
 ORDER BY e.Empresa;
