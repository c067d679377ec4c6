-- Ruta_Utilizada(@Empresa, @Ruta)
-- "1" when journeys run on the route.
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END AS "@E";
SELECT CASE WHEN EXISTS (SELECT 1 FROM RecorridosDatos WHERE Empresa = @E AND Ruta = trim(coalesce(@Ruta, '')))
            THEN '1' ELSE '0' END AS "Resultado::char(1)";
