-- Servicios_Lineas_Cb(@Empresa)
-- The lines of a company, given as a combo text (the code before the first blank).
SELECT Linea, Descripcion FROM Lineas
 WHERE Empresa = codigo(@Empresa)
 ORDER BY Linea;
