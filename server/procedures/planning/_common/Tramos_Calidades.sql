-- The sections of journey @Recorrido (each leg between two stops in a row)
-- by the seat classes of seat map @Plano of company @EPlano, in the order of
-- the legs and, within a leg, of the classes: the session's temporary table
-- TramosCalidades (Orden and Orden2 the orders of the leg's stops, Origen and
-- Destino their stops, TextoOrigen and TextoDestino their code and name, Calidad,
-- Posicion the class's place on the map), filled anew. Sets @Calidades, the
-- map's number of classes.
CREATE TEMP TABLE IF NOT EXISTS TramosCalidades (
    Orden INT, Orden2 INT, Origen INT, Destino INT, TextoOrigen TEXT, TextoDestino TEXT, Calidad TEXT, Posicion INT);
DELETE FROM TramosCalidades;
INSERT INTO TramosCalidades (Orden, Orden2, Origen, Destino, TextoOrigen, TextoDestino, Calidad, Posicion)
SELECT o.Orden, d.Orden, o.Parada, d.Parada, printf('%03d', o.Parada) || ' - ' || po.Descripcion,
       printf('%03d', d.Parada) || ' - ' || pd.Descripcion, dc.Calidad, dc.Orden
  FROM RecorridosParadas o
  JOIN RecorridosParadas d ON d.Recorrido = o.Recorrido AND d.Orden = o.Orden + 1
  JOIN Paradas po ON po.Parada = o.Parada
  JOIN Paradas pd ON pd.Parada = d.Parada
  JOIN DistribucionesCalidades dc ON dc.Empresa = @EPlano AND dc.Distribucion = @Plano
 WHERE o.Recorrido = @Recorrido;
SELECT count(*) AS "@Calidades" FROM DistribucionesCalidades WHERE Empresa = @EPlano AND Distribucion = @Plano;
