-- The two services a call names: reads @Empresa, @Servicio1, @Fecha1,
-- @Servicio2, @Fecha2 (departures as the client writes them); sets @E, @S1,
-- @S2 (the services' ids). Refuses 1 and 2 when a service does not exist.
SELECT codigo(@Empresa) AS "@E";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = trim(coalesce(@Servicio1, ''))
                                           AND Fecha = fecha(@Fecha1)) AS "@S1",
       (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = trim(coalesce(@Servicio2, ''))
                                           AND Fecha = fecha(@Fecha2)) AS "@S2";
SELECT 1 AS "@refuse", 'No existe el servicio ' || trim(coalesce(@Servicio1, '')) AS "@message" WHERE @S1 IS NULL;
SELECT 2 AS "@refuse", 'No existe el servicio ' || trim(coalesce(@Servicio2, '')) AS "@message" WHERE @S2 IS NULL;
