-- Servicios_Vincular_SelServicio2(@Empresa, @Servicio, @Fecha, @Desde, @Hasta)
-- The services that may travel on the coach of service @Servicio of @Empresa
-- leaving at @Fecha, as its second service: the company's active services
-- leaving from @Desde to @Hasta (client dates) on a journey, linked to no
-- other and not the service itself, with their departure, class, departure
-- order, seat map (and its company) and journey.
SELECT codigo(@Empresa) AS "@E", fecha(@Fecha) AS "@Salida", fecha(@Desde) AS "@D", fecha(@Hasta) AS "@H";
SELECT s.Empresa AS "Empresa::varchar(3)",
       s.Servicio AS "Codigo::varchar(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "FechaServicio::varchar(16)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       coalesce(po.Abreviatura, '') AS "Ori::varchar(10)",
       coalesce(pd.Abreviatura, '') AS "Des::varchar(10)",
       coalesce(s.Calidad, '') AS "Cal::varchar(3)",
       CASE WHEN s.NroOrdenSalida IS NULL THEN '' ELSE printf('%d', s.NroOrdenSalida) END AS "Nro. Orden::varchar(6)",
       CASE WHEN s.Distribucion IS NULL THEN '' ELSE printf('%d', s.Distribucion) END AS "Plano Micro::varchar(6)",
       s.Empresa AS "EmpresaDist::varchar(3)",
       printf('%03d', s.Recorrido) || ' ' || coalesce(r.Descripcion, '') AS "Camino::varchar(70)"
  FROM Servicios s
  JOIN Recorridos r ON r.Recorrido = s.Recorrido
  LEFT JOIN Paradas po ON po.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido
                                        ORDER BY rp.Orden LIMIT 1)
  LEFT JOIN Paradas pd ON pd.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido
                                        ORDER BY rp.Orden DESC LIMIT 1)
 WHERE s.Empresa = @E AND s.Fecha BETWEEN @D AND @H AND s.Estado = 'AC' AND s.VinculacionEstado = ''
   AND NOT (s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = @Salida)
 ORDER BY s.Fecha, s.Servicio;
