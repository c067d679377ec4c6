-- Servicios_Orden_Salida_Asi(@Empresa, @Servicio, @Fecha, @OrdenSalida)
-- Gives a dated service its departure order: the text (at most 10
-- characters) and, when it is a whole number, the order number as well.
-- A deleted service is left alone. Refused when the service does not exist
-- or the text is longer. One Error/Mensaje row.
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, ''))
                                          AND Fecha = fecha(@Fecha)) AS "@Id",
       trim(coalesce(@OrdenSalida, '')) AS "@Orden";
SELECT 1 AS "@refuse", 'No existe el servicio ' || trim(coalesce(@Servicio, '')) AS "@message" WHERE @Id IS NULL;
SELECT 2 AS "@refuse", 'El orden de salida no puede tener más de 10 caracteres' AS "@message" WHERE length(@Orden) > 10;
UPDATE Servicios
   SET OrdenSalida = @Orden,
       NroOrdenSalida = CASE WHEN @Orden <> '' AND @Orden NOT GLOB '*[^0-9]*' AND length(@Orden) <= 6
                             THEN CAST(@Orden AS INT) ELSE NroOrdenSalida END
 WHERE ServicioId = @Id AND Estado <> 'SE';
SELECT 0 AS Error, '' AS Mensaje;
