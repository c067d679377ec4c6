-- Personal_Legajos_Cb(@Empresa)
-- The active staff of a company (combo text) for a staff combo: the file
-- number in seven digits, " - " and the name.
SELECT codigo(@Empresa)
           AS "@Codigo";
SELECT printf('%07d', Legajo) || ' - ' || Apellido || ', ' || Nombres AS "Personal::varchar(90)"
  FROM Personal
 WHERE Empresa = @Codigo AND Activo = 'S'
 ORDER BY Legajo;
