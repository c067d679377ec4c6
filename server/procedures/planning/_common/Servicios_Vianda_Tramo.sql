-- The section and seat class of service @ServicioId that a meal call names,
-- from stop code @Origen to stop code @Destino (a later stop of its journey).
-- Reads @Quitar (1 when the meal is removed: the meal type and the place are
-- not looked at). A refused call fails the whole text. Sets @Desde and
-- @Hasta (the stops).
SELECT s.Recorrido AS "@Recorrido", s.Empresa AS "@E", s.Distribucion AS "@Plano"
  FROM Servicios s WHERE s.ServicioId = CAST(@ServicioId AS INT);
SELECT 'No existe el servicio' AS "@raiserror" WHERE @E IS NULL;
SELECT o.Parada AS "@Desde", min(d.Parada) AS "@Hasta"
  FROM RecorridosParadas o JOIN RecorridosParadas d ON d.Recorrido = o.Recorrido AND d.Orden > o.Orden
 WHERE o.Recorrido = @Recorrido AND printf('%03d', o.Parada) = trim(coalesce(@Origen, ''))
   AND printf('%03d', d.Parada) = trim(coalesce(@Destino, ''));
SELECT 'El tramo ' || trim(coalesce(@Origen, '')) || ' - ' || trim(coalesce(@Destino, ''))
       || ' no es del recorrido del servicio' AS "@raiserror"
 WHERE @Hasta IS NULL;
SELECT 'La calidad ' || trim(coalesce(@Calidad, '')) || ' no es del plano del servicio' AS "@raiserror"
 WHERE @Quitar = 0 AND NOT EXISTS (SELECT 1 FROM DistribucionesCalidades WHERE Empresa = @E AND Distribucion = @Plano
                                      AND Calidad = trim(coalesce(@Calidad, '')));
SELECT 'El tipo de vianda no existe o está anulado' AS "@raiserror"
 WHERE @Quitar = 0 AND NOT EXISTS (SELECT 1 FROM ViandasTipos WHERE Id = CAST(@ViandaTipoId AS INT) AND Empresa = @E
                                      AND Anulado = 0);
SELECT 'El lugar de entrega es requerido para todos los tramos.' AS "@raiserror"
 WHERE @Quitar = 0 AND NOT EXISTS (SELECT 1 FROM Agencias WHERE Agencia = codigo(@Agencia) AND Activa = 'S');
