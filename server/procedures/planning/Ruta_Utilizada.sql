-- Ruta_Utilizada(@Empresa, @Ruta)
-- "1" when journeys run on the route.
SELECT codigo(@Empresa) AS "@E";
SELECT CASE WHEN EXISTS (SELECT 1 FROM RecorridosDatos WHERE Empresa = @E AND Ruta = trim(coalesce(@Ruta, '')))
            THEN '1' ELSE '0' END AS "Resultado::char(1)";
