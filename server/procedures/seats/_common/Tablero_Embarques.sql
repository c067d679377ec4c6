-- The boarding time of each stop of journey @RecorridoTablero for the
-- departure @SalidaTablero, "dd/mm/yyyy hh:nn".
SELECT printf('%03d', rp.Parada) AS "Parada::char(3)",
       strftime('%d/%m/%Y %H:%M', datetime(@SalidaTablero, '+' || h.MinutosSalida || ' minutes')) AS "Embarque::varchar(16)"
  FROM RecorridosParadas rp
  JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
 WHERE rp.Recorrido = @RecorridoTablero
 ORDER BY rp.Orden;
