-- Rutas_Existe(@Empresa, @Ruta)
-- Returns 1 when the company has a route of that code, else 0.
SELECT codigo(@Empresa) AS "@E";
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM RutasEmpresas WHERE Empresa = @E AND Ruta = trim(coalesce(@Ruta, '')));
SELECT 0 AS "@return";
