-- PEVM_Personal_Rendir_Legajos_CB(@Agencia, @Empresa, @Legajo)
-- The on-board sales staff whose cash the traffic agency receives: the file
-- number in seven characters, the name, and the staff member's company last.
SELECT printf('%-7s', p.Legajo) || ' ' || p.Apellido || ', ' || p.Nombres || ' ' || pp.Empresa AS Legajo
  FROM PEVM_Personal pp JOIN Personal p ON p.Legajo = pp.Legajo
 WHERE pp.AgenciaTrafico = upper(trim(coalesce(@Agencia, '')))
 ORDER BY p.Legajo;
