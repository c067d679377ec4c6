-- Personal_Guardias_Reintegros_Legajos_xEmpresa_CB(@Empresa, @Legajo)
-- The staff members with guard vouchers that the session's user may see
-- (those of the user's company, all of them for a user authorised for every
-- company): file number in 7 characters, the name, and the employing company
-- as the last 3.
SELECT printf('%-7s', r.Legajo) || trim(p.Apellido) || ', ' || trim(p.Nombres) || ' - ' || r.EmpresaLegajo AS Legajo
  FROM (SELECT DISTINCT Legajo, EmpresaLegajo FROM PersonalReintegros r
         WHERE Tipo = 'GU'
           AND EXISTS (SELECT 1 FROM PersonalGuardiasReintegrosItems i WHERE i.Empresa = r.Empresa AND i.Numero = r.Numero)) r
  JOIN Personal p ON p.Legajo = r.Legajo
 WHERE r.EmpresaLegajo = codigo(@Empresa)
    OR EXISTS (SELECT 1 FROM Usuarios u WHERE u.Legajo = CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT)
                                          AND u.AutorizadoA = 'TODAS')
 ORDER BY p.Apellido, p.Nombres;
