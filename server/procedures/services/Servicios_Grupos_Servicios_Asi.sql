-- Servicios_Grupos_Servicios_Asi(@Empresa, @Servicio, @Fecha, @Grupo)
-- Sets the service group of a dated service (an empty code takes it off).
-- Answers Error and Mensaje.
@include services/_common/Servicio_Asignado.sql;
SELECT trim(coalesce(@Grupo, '')) AS "@G";
SELECT 2 AS "@refuse", 'No existe el grupo de servicios ' || @G AS "@message"
 WHERE @G <> '' AND NOT EXISTS (SELECT 1 FROM ServiciosGrupos WHERE Empresa = @E AND Grupo = @G);
UPDATE Servicios SET Grupo = nullif(@G, '') WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
