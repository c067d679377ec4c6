-- Modelos_PreVincular_SelModelo2(@Empresa, @Modelo, @Hora, @Desde, @Hasta)
-- The models that may be the second model of a pre-link of model @Modelo
-- (which leaves at @Hora): the company's models leaving from @Desde to @Hasta
-- ('hh:nn', both included) that are not annulled, not the model itself,
-- paired with no return, pre-linked with none and not put on sale
-- automatically; with their seat map (and its company), first and last
-- stop (codes), departure order and journey.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@M",
       substr(trim(coalesce(@Desde, '')), 1, 5) AS "@D", substr(trim(coalesce(@Hasta, '')), 1, 5) AS "@H";
SELECT m.Empresa AS "Empresa::varchar(3)",
       m.Modelo AS "Codigo::varchar(4)",
       m.Hora AS "Hora::varchar(5)",
       CASE WHEN po.Parada IS NULL THEN '' ELSE printf('%03d', po.Parada) END AS "Ori::varchar(3)",
       CASE WHEN pd.Parada IS NULL THEN '' ELSE printf('%03d', pd.Parada) END AS "Des::varchar(3)",
       m.Descripcion AS "Descripción::varchar(60)",
       CASE WHEN m.Distribucion IS NULL THEN '' ELSE printf('%02d', m.Distribucion) END AS "Plano Micro::varchar(2)",
       m.Empresa AS "EmpresaDist::varchar(3)",
       printf('%d', m.NroOrdenSalida) AS "Nro. Orden::varchar(6)",
       printf('%03d', m.Recorrido) || ' ' || coalesce(r.Descripcion, '') AS "Camino::varchar(70)"
  FROM Modelos m
  JOIN Recorridos r ON r.Recorrido = m.Recorrido
  LEFT JOIN Paradas po ON po.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido
                                        ORDER BY rp.Orden LIMIT 1)
  LEFT JOIN Paradas pd ON pd.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido
                                        ORDER BY rp.Orden DESC LIMIT 1)
 WHERE m.Empresa = @E AND m.Modelo <> @M AND m.Anulado = 0 AND m.PVAutomatica = 0
   AND trim(coalesce(m.Vuelta, '')) = ''
   AND NOT EXISTS (SELECT 1 FROM ModelosPreVinculaciones pv WHERE pv.Empresa = m.Empresa AND m.Modelo IN (pv.Modelo1, pv.Modelo2))
   AND m.Hora BETWEEN @D AND @H
 ORDER BY m.Hora, m.Modelo;
