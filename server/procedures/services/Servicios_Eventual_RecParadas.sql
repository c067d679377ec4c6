-- Servicios_Eventual_RecParadas(@Empresa)
-- The company's journeys that run exactly the stops of the session's
-- temporary route, in its order: route and journey codes.
CREATE TEMP TABLE IF NOT EXISTS ServiciosEventualRutaTmp (Orden INT NOT NULL, Parada INT NOT NULL,
                                                          Distancia REAL NOT NULL DEFAULT 0, Tiempo INT NOT NULL DEFAULT 0);
SELECT (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM ServiciosEventualRutaTmp ORDER BY Orden)) AS "@Lista";
SELECT printf('%02d', rr.Ruta) AS "Ruta::varchar(3)", printf('%03d', r.Recorrido) AS "Codigo::varchar(3)"
  FROM (SELECT Recorrido, group_concat(Parada, ',') AS Lista
          FROM (SELECT Recorrido, Parada FROM RecorridosParadas ORDER BY Recorrido, Orden) GROUP BY Recorrido) r
  JOIN RecorridosRutas rr ON rr.Recorrido = r.Recorrido
 WHERE r.Lista = @Lista
   AND EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Empresa = trim(@Empresa) AND e.Recorrido = r.Recorrido)
 ORDER BY rr.Ruta, r.Recorrido;
