-- Personal_Reintegros_PlantAsi(@Empresa, @Servicio, @Fecha, @Plantilla)
-- Sets the expense-reimbursement template of a dated service (an empty code
-- takes it off). Answers Error and Mensaje.
@include services/_common/Servicio_Asignado.sql;
SELECT trim(coalesce(@Plantilla, '')) AS "@P";
SELECT 2 AS "@refuse", 'No existe la plantilla de reintegros ' || @P AS "@message"
 WHERE @P <> '' AND NOT EXISTS (SELECT 1 FROM Reintegros_Plantillas WHERE Empresa = @E AND Codigo = @P);
UPDATE Servicios
   SET PlantillaReintegros = @P,
       Reintegros = CASE WHEN Reintegros IN ('', 'P') THEN CASE WHEN @P = '' THEN '' ELSE 'P' END ELSE Reintegros END
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
