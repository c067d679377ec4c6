-- Servicios_Consulta3(@Empresa, @Servicio, @FechaOrigen)
-- A dated service as the empty-run window copies it: its ends (stop codes),
-- departure and arrival ("dd/mm/yyyy", "hh:nn"), line, quality, company
-- route, seat map and journey.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@FechaOrigen) AS "@F";
SELECT coalesce((SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido
                  ORDER BY rp.Orden LIMIT 1), '') AS "Origen::varchar(3)",
       coalesce((SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido
                  ORDER BY rp.Orden DESC LIMIT 1), '') AS "Destino::varchar(3)",
       strftime('%d/%m/%Y', s.Fecha) AS "FechaOrigen::varchar(10)", strftime('%H:%M', s.Fecha) AS "HoraOrigen::varchar(5)",
       coalesce(strftime('%d/%m/%Y', s.Llegada), '') AS "FechaDestino::varchar(10)",
       coalesce(strftime('%H:%M', s.Llegada), '') AS "HoraDestino::varchar(5)",
       coalesce(s.Linea, '') AS "Linea::varchar(4)", coalesce(s.Calidad, '') AS "Calidad::varchar(2)",
       coalesce(d.Ruta, '') AS "Ruta::varchar(2)",
       CASE WHEN s.Distribucion IS NULL THEN '' ELSE printf('%d', s.Distribucion) END AS "Plano::varchar(3)",
       CASE WHEN s.Recorrido IS NULL THEN '' ELSE printf('%03d', s.Recorrido) END AS "Recorrido::varchar(3)"
  FROM Servicios s
  LEFT JOIN RecorridosDatos d ON d.Recorrido = s.Recorrido
 WHERE s.Empresa = @E AND s.Servicio = @S AND s.Fecha = @F;
