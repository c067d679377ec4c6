-- frmServicioClase_Design(@Empresa, @ClaseOriginal)
-- The class chooser's list (the company's service classes), then the source
-- service's class.
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END AS "@E", trim(coalesce(@ClaseOriginal, '')) AS "@O";
SELECT 'cmbServicioClase' AS NombreControl;
SELECT Clase AS "Clase::char(3)", Descripcion FROM ServiciosClases WHERE Empresa = @E ORDER BY Clase;
SELECT 'FinAsignar' AS NombreControl;
SELECT @O || coalesce(' ' || (SELECT Descripcion FROM ServiciosClases WHERE Empresa = @E AND Clase = @O), '')
       AS "txtServicioClaseOriginal::varchar(50)";
