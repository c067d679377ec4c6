-- frmServicioClase_Design(@Empresa, @ClaseOriginal)
-- The class chooser's list (the company's service classes), then the source
-- service's class.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@ClaseOriginal, '')) AS "@O";
SELECT 'cmbServicioClase' AS NombreControl;
SELECT Clase AS "Clase::char(3)", Descripcion FROM ServiciosClases WHERE Empresa = @E ORDER BY Clase;
SELECT 'FinAsignar' AS NombreControl;
SELECT @O || coalesce(' ' || (SELECT Descripcion FROM ServiciosClases WHERE Empresa = @E AND Clase = @O), '')
       AS "txtServicioClaseOriginal::varchar(50)";
