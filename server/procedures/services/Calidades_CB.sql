-- Calidades_CB(@Empresa)
-- The service qualities of a company, given as a combo text.
SELECT Calidad, Descripcion FROM CalidadesServicios
 WHERE Empresa = CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0
                      THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END
 ORDER BY Calidad;
