-- Servicios_Lineas_Cb(@Empresa)
-- The lines in use of a company, given as a combo text (the code before
-- the first blank); annulled lines are not offered.
SELECT Linea, Descripcion FROM Lineas
 WHERE Empresa = codigo(@Empresa) AND Anulada = 0
 ORDER BY Linea;
