-- Servicios_Grupos_Cb(@Empresa)
-- The service groups of a company, given as a combo text.
SELECT Grupo, Descripcion FROM ServiciosGrupos
 WHERE Empresa = codigo(@Empresa)
 ORDER BY Grupo;
