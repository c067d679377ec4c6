-- Reads the procedure's @Empresa, @Servicio and @Fecha (a departure
-- "mm/dd/yyyy hh:nn"). Sets @E, @S and @Id (the dated service); refuses
-- (1) when there is no such service or it is deleted.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = fecha(@Fecha) AND Estado <> 'SE')
       AS "@Id";
SELECT 1 AS "@refuse", 'No existe el servicio ' || @S || ' del ' || coalesce(@Fecha, '') AS "@message" WHERE @Id IS NULL;
