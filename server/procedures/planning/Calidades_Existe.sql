-- Calidades_Existe(@Empresa, @Codigo)
-- Returns 0 when the company already has a quality of that code, else 1.
SELECT codigo(@Empresa) AS "@E";
SELECT 0 AS "@return" WHERE EXISTS (SELECT 1 FROM CalidadesServicios WHERE Empresa = @E AND Calidad = trim(coalesce(@Codigo, '')));
SELECT 1 AS "@return";
