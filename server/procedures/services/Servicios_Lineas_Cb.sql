-- Servicios_Lineas_Cb(@Empresa)
-- The lines of a company, given as a combo text (the code before the first blank).
SELECT Linea, Descripcion FROM Lineas
 WHERE Empresa = CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0
                      THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END
 ORDER BY Linea;
