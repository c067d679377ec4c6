-- Calidades_Existe(@Empresa, @Codigo)
-- Returns 0 when the company already has a quality of that code, else 1.
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END AS "@E";
SELECT 0 AS "@return" WHERE EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = @E AND Calidad = trim(coalesce(@Codigo, '')));
SELECT 1 AS "@return";
