-- The journeys of company @Empresa that run exactly the stops of @Lista
-- (codes separated by commas, in order): route and journey codes.
SELECT printf('%02d', rr.Ruta) AS "Ruta::varchar(3)", printf('%03d', r.Recorrido) AS "Codigo::varchar(3)"
  FROM (SELECT Recorrido, group_concat(Parada, ',') AS Lista
          FROM (SELECT Recorrido, Parada FROM RecorridosParadas ORDER BY Recorrido, Orden) GROUP BY Recorrido) r
  JOIN RecorridosRutas rr ON rr.Recorrido = r.Recorrido
 WHERE r.Lista = @Lista
   AND EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Empresa = trim(@Empresa) AND e.Recorrido = r.Recorrido)
 ORDER BY rr.Ruta, r.Recorrido;
