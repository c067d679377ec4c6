-- Recorridos_Eliminar(@Empresa, @Recorrido)
-- Deletes a journey that no dated service and no model uses.
SELECT codigo(@Recorrido) AS "@C";
SELECT 1 AS "@refuse", 'No existe el recorrido ' || @C AS "@message"
 WHERE @C = '' OR NOT EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CAST(@C AS INT));
SELECT 2 AS "@refuse", 'Ese recorrido ya está en uso en un servicio' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Servicios WHERE Recorrido = CAST(@C AS INT));
SELECT 3 AS "@refuse", 'Ese recorrido ya está en uso en uno o más modelos' AS "@message"
 WHERE EXISTS (SELECT 1 FROM Modelos WHERE Recorrido = CAST(@C AS INT));
DELETE FROM RecorridosKms WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosHorarios WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosParadas WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosRutas WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosEmpresas WHERE Recorrido = CAST(@C AS INT);
DELETE FROM RecorridosDatos WHERE Recorrido = CAST(@C AS INT);
DELETE FROM Recorridos WHERE Recorrido = CAST(@C AS INT);
SELECT 0 AS Error, '' AS Mensaje;
