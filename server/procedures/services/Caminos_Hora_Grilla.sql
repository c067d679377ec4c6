-- Caminos_Hora_Grilla(@Empresa, @Camino, @Hora)
-- The stops of a journey in order, with the time a departure at @Hora
-- ('hh:nn') leaves each one: Parada (its name), Hora, Codigo (the stop) and
-- Orden. Nothing for a journey the company does not run.
SELECT CAST(trim(coalesce(@Camino, '')) AS INT) AS "@R",
       CASE WHEN trim(coalesce(@Hora, '')) GLOB '[0-9][0-9]:[0-9][0-9]' THEN trim(@Hora) ELSE '00:00' END AS "@H";
SELECT p.Descripcion AS "Parada::varchar(50)",
       strftime('%H:%M', '2000-01-01 ' || @H || ':00', '+' || h.MinutosSalida || ' minutes') AS "Hora::varchar(5)",
       rp.Parada AS "Codigo::int", rp.Orden AS "Orden::int"
  FROM RecorridosParadas rp
  JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @R AND trim(coalesce(@Camino, '')) <> ''
   AND (EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Recorrido = @R AND e.Empresa = codigo(@Empresa))
        OR EXISTS (SELECT 1 FROM Servicios s WHERE s.Recorrido = @R AND s.Empresa = codigo(@Empresa)))
 ORDER BY rp.Orden;
