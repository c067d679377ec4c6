-- The stops of journey @RecorridoTablero in their order: the code the seat
-- board heads its two columns of each stop with (the stop's number on three
-- digits) and the stop's name.
SELECT printf('%03d', rp.Parada) AS "ParadaCodigo::char(3)", p.Descripcion AS "Parada::varchar(50)"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @RecorridoTablero
 ORDER BY rp.Orden;
