-- The itinerary of a departure: the stops of journey @Recorrido (its code,
-- or a combo text beginning with it) with the arrival and departure times of
-- a departure at @Hora ('hh:nn'); the first stop shows no arrival, the last
-- no departure. Loc is the stop's code. Reads @Recorrido and @Hora.
SELECT codigo(@Recorrido) AS "@Codigo",
       CASE WHEN trim(coalesce(@Hora, '')) GLOB '[0-9][0-9]:[0-9][0-9]*' THEN '2000-01-01 ' || substr(trim(@Hora), 1, 5)
            ELSE '2000-01-01 00:00' END AS "@Salida";
SELECT (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = CAST(@Codigo AS INT)) AS "@Ultimo";
SELECT printf('%03d', rp.Parada) AS "Loc::varchar(3)",
       p.Descripcion AS "Descripcion",
       CASE WHEN rp.Orden = 1 THEN ''
            ELSE strftime('%H:%M', @Salida, '+' || coalesce(h.MinutosLlegada, 0) || ' minutes') END AS "Llega::varchar(5)",
       CASE WHEN rp.Orden = @Ultimo THEN ''
            ELSE strftime('%H:%M', @Salida, '+' || coalesce(h.MinutosSalida, 0) || ' minutes') END AS "Sale::varchar(5)",
       coalesce(h.Kms, 0) AS "Kms"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
  LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
 WHERE @Codigo <> '' AND rp.Recorrido = CAST(@Codigo AS INT)
 ORDER BY rp.Orden;
