-- Servicios_Eventual_RecRutas(@Empresa)
-- For the session's temporary route: the company's routes with a journey
-- that runs through all its stops in its order, then the journeys that run
-- exactly those stops (route and journey codes).
CREATE TEMP TABLE IF NOT EXISTS ServiciosEventualRutaTmp (Orden INT NOT NULL, Parada INT NOT NULL,
                                                          Distancia REAL NOT NULL DEFAULT 0, Tiempo INT NOT NULL DEFAULT 0);
SELECT count(*) AS "@Paradas" FROM ServiciosEventualRutaTmp;
SELECT (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM ServiciosEventualRutaTmp ORDER BY Orden)) AS "@Lista";
SELECT DISTINCT printf('%02d', rr.Ruta) AS "Ruta::varchar(3)"
  FROM RecorridosRutas rr
 WHERE @Paradas > 0
   AND EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Empresa = trim(@Empresa) AND e.Recorrido = rr.Recorrido)
   AND (SELECT count(*) FROM ServiciosEventualRutaTmp t
          JOIN RecorridosParadas rp ON rp.Recorrido = rr.Recorrido AND rp.Parada = t.Parada) = @Paradas
   AND NOT EXISTS (SELECT 1 FROM ServiciosEventualRutaTmp a
                     JOIN ServiciosEventualRutaTmp b ON b.Orden > a.Orden
                     JOIN RecorridosParadas pa ON pa.Recorrido = rr.Recorrido AND pa.Parada = a.Parada
                     JOIN RecorridosParadas pb ON pb.Recorrido = rr.Recorrido AND pb.Parada = b.Parada
                    WHERE pb.Orden <= pa.Orden)
 ORDER BY 1;
SELECT printf('%02d', rr.Ruta) AS "Ruta::varchar(3)", printf('%03d', r.Recorrido) AS "Codigo::varchar(3)"
  FROM (SELECT Recorrido, group_concat(Parada, ',') AS Lista
          FROM (SELECT Recorrido, Parada FROM RecorridosParadas ORDER BY Recorrido, Orden) GROUP BY Recorrido) r
  JOIN RecorridosRutas rr ON rr.Recorrido = r.Recorrido
 WHERE r.Lista = @Lista
   AND EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Empresa = trim(@Empresa) AND e.Recorrido = r.Recorrido)
 ORDER BY rr.Ruta, r.Recorrido;
