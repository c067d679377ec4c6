-- The companies staff member @LegajoUsuario may work with, for a company
-- combo (code, name): the login company @EmpresaUsuario, company
-- @EmpresaTambien (NULL: none) and those the user is authorised for
-- ('TODAS': every active company; otherwise codes separated by commas or
-- semicolons).
SELECT e.Empresa, e.Nombre
  FROM Empresas e
 WHERE e.Activa = 'S'
   AND (e.Empresa = trim(coalesce(@EmpresaUsuario, '')) OR e.Empresa = @EmpresaTambien
        OR EXISTS (SELECT 1 FROM Usuarios u
                    WHERE u.Legajo = CAST(trim(coalesce(@LegajoUsuario, '')) AS INT) AND u.Activo = 'S'
                      AND (upper(trim(u.AutorizadoA)) = 'TODAS'
                           OR instr(',' || replace(replace(upper(u.AutorizadoA), ' ', ''), ';', ',') || ',',
                                    ',' || e.Empresa || ',') > 0)))
 ORDER BY e.Empresa;
