-- Calidades_Empresas_Cb(@Empresa)
-- The service qualities of a company (code or combo text).
SELECT codigo(@Empresa) AS "@E";
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = @E ORDER BY Calidad;
