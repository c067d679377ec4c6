-- Servicios_Grupos_Cb(@Empresa)
-- The service groups of a company, given as a combo text.
SELECT Grupo, Descripcion FROM ServiciosGrupos
 WHERE Empresa = CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0
                      THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END
 ORDER BY Grupo;
