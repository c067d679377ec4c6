-- Personal_Legajos_Cb(@Empresa)
-- The active staff of a company (combo text) for a staff combo: the file
-- number in seven digits, " - " and the name.
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0
            THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END
           AS "@Codigo";
SELECT printf('%07d', Legajo) || ' - ' || Apellido || ', ' || Nombres AS "Personal::varchar(90)"
  FROM Personal
 WHERE Empresa = @Codigo AND Activo = 'S'
 ORDER BY Legajo;
