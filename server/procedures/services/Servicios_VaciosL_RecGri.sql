-- Servicios_VaciosL_RecGri(@Empresa, @Recorrido)
-- A journey as the empty-run window shows it: its first stop and its last,
-- with the minutes from the departure to the arrival there (Tiempo) and the
-- kilometres run.
SELECT codigo(@Empresa) AS "@E", CAST(codigo(@Recorrido) AS INT) AS "@C";
SELECT (SELECT min(Orden) FROM RecorridosParadas WHERE Recorrido = @C) AS "@Primero",
       (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @C) AS "@Ultimo";
SELECT printf('%03d', rp.Parada) AS "Parada::varchar(3)", p.Descripcion AS "Descripcion::varchar(50)",
       CASE WHEN rp.Orden = @Primero THEN 0 ELSE coalesce(h.MinutosLlegada, 0) END AS "Tiempo::int",
       CASE WHEN rp.Orden = @Primero THEN 0 ELSE coalesce(h.Kms, 0) END AS "Kms::int"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
  LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
 WHERE rp.Recorrido = @C AND rp.Orden IN (@Primero, @Ultimo) AND @Primero < @Ultimo
   AND EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Recorrido = @C AND e.Empresa = @E)
 ORDER BY rp.Orden;
