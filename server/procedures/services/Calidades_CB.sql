-- Calidades_CB(@Empresa)
-- The service qualities of a company, given as a combo text.
SELECT Calidad, Descripcion FROM CalidadesServicios
 WHERE Empresa = codigo(@Empresa)
 ORDER BY Calidad;
