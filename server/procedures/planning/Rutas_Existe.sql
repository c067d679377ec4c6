-- Rutas_Existe(@Empresa, @Ruta)
-- Returns 1 when the company has a route of that code, else 0.
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END AS "@E";
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM RutasEmpresas WHERE Empresa = @E AND Ruta = trim(coalesce(@Ruta, '')));
SELECT 0 AS "@return";
