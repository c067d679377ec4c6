-- Servicios_Orden_Salida_Asi(@Empresa, @Servicio, @Fecha, @OrdenSalida)
-- Gives a dated service its departure order number. Refused when the
-- service does not exist or the order is not a whole number from 0 on.
-- One Error/Mensaje row.
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, ''))
                                          AND Fecha = fecha(@Fecha)) AS "@Id",
       trim(coalesce(@OrdenSalida, '')) AS "@Orden";
SELECT 1 AS "@refuse", 'No existe el servicio ' || trim(coalesce(@Servicio, '')) AS "@message" WHERE @Id IS NULL;
SELECT 2 AS "@refuse", 'El Orden de Salida debe ser un número entero: ' || @Orden AS "@message"
 WHERE @Orden = '' OR @Orden GLOB '*[^0-9]*' OR length(@Orden) > 6;
UPDATE Servicios SET NroOrdenSalida = CAST(@Orden AS INT) WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
