-- Servicios_Tarifas_Grilla(@Empresa, @Servicio, @Fecha)
-- The fare matrix of a dated service: its origins, its destinations and the
-- fare of every section, from the kilometres between the two stops at the
-- rate of the service's quality. Stops are named by their abbreviations.
SELECT ServicioId AS "@Id", Recorrido AS "@Recorrido",
       CASE Calidad WHEN 'CA' THEN 0.16 WHEN 'CS' THEN 0.2 WHEN 'EJ' THEN 0.22 WHEN 'SC' THEN 0.13 ELSE 0.11 END AS "@Tasa"
  FROM Servicios WHERE Empresa = substr(trim(@Empresa), 1, 3) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT coalesce(nullif(trim(p.Abreviatura), ''), printf('%03d', p.Parada)) AS "Origen::varchar(50)" FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @Recorrido AND rp.Orden < (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @Recorrido)
 ORDER BY rp.Orden;
SELECT coalesce(nullif(trim(p.Abreviatura), ''), printf('%03d', p.Parada)) AS "Destino::varchar(50)" FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @Recorrido AND rp.Orden > 1
 ORDER BY rp.Orden;
SELECT coalesce(nullif(trim(po.Abreviatura), ''), printf('%03d', po.Parada)) AS "Desde::varchar(50)",
       coalesce(nullif(trim(pd.Abreviatura), ''), printf('%03d', pd.Parada)) AS "Hasta::varchar(50)",
       round((hd.Kms - ho.Kms) * @Tasa * 10, 2) AS "Tarifa::money"
  FROM RecorridosParadas o
  JOIN RecorridosParadas d ON d.Recorrido = o.Recorrido AND d.Orden > o.Orden
  JOIN RecorridosHorarios ho ON ho.Recorrido = o.Recorrido AND ho.Orden = o.Orden
  JOIN RecorridosHorarios hd ON hd.Recorrido = d.Recorrido AND hd.Orden = d.Orden
  JOIN Paradas po ON po.Parada = o.Parada
  JOIN Paradas pd ON pd.Parada = d.Parada
 WHERE o.Recorrido = @Recorrido
 ORDER BY o.Orden, d.Orden;
