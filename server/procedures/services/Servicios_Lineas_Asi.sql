-- Servicios_Lineas_Asi(@Empresa, @Servicio, @Fecha, @Linea)
-- Sets the line of a dated service (an empty code takes it off). Answers
-- Error and Mensaje.
@include services/_common/Servicio_Asignado.sql;
SELECT trim(coalesce(@Linea, '')) AS "@L";
SELECT 2 AS "@refuse", 'No existe la línea ' || @L AS "@message"
 WHERE @L <> '' AND NOT EXISTS (SELECT 1 FROM Lineas WHERE Empresa = @E AND Linea = @L);
UPDATE Servicios SET Linea = nullif(@L, '') WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
