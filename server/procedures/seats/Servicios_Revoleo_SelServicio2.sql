-- Servicios_Revoleo_SelServicio2(@Empresa, @Servicio, @Fecha, @Desde, @Hasta)
-- The services of the company of the receiving service (@Empresa,
-- @Servicio, @Fecha) that leave between @Desde and @Hasta and can give it
-- passengers: line services on sale or inactive, the receiving one left
-- out; departure "dd/mm/yyyy hh:nn", its ends, quality, journey (its code
-- first) and seats sold.
SELECT ServicioId AS "@Receptor" FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT s.Empresa AS "Empresa::char(3)", s.Servicio AS "Codigo::char(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "FechaServicio::varchar(16)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       coalesce(po.Abreviatura, '') AS "Ori::varchar(10)", coalesce(pd.Abreviatura, '') AS "Des::varchar(10)",
       coalesce(s.Calidad, '') AS "Cal::varchar(2)",
       printf('%03d', s.Recorrido) || ' ' || coalesce(r.Descripcion, '') AS "Camino::varchar(64)",
       (SELECT count(*) FROM ServiciosPasajeros p WHERE p.ServicioId = s.ServicioId) AS "Pasajeros::int"
  FROM Servicios s
  LEFT JOIN Recorridos r ON r.Recorrido = s.Recorrido
  LEFT JOIN RecorridosParadas ro ON ro.Recorrido = s.Recorrido AND ro.Orden = 1
  LEFT JOIN Paradas po ON po.Parada = ro.Parada
  LEFT JOIN RecorridosParadas rd ON rd.Recorrido = s.Recorrido
        AND rd.Orden = (SELECT max(Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
  LEFT JOIN Paradas pd ON pd.Parada = rd.Parada
 WHERE s.Empresa = trim(coalesce(@Empresa, '')) AND s.Recorrido IS NOT NULL AND s.Estado IN ('AC', 'IN')
   AND s.Fecha BETWEEN fecha(@Desde) AND fecha(@Hasta) AND s.ServicioId IS NOT @Receptor
 ORDER BY s.Fecha, s.Servicio;
