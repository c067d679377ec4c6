-- The sections a person worked around a departure, one row per service, in
-- the columns of the assignment window's grids. Reads @E (the service's
-- company), @F (its departure, ISO) and @PL (the person's file number; no
-- rows when it is NULL). The service itself comes selected, as a run of its own.
SELECT CASE WHEN s.Empresa = @E AND s.Fecha = @F THEN '1' ELSE '0' END AS Sel,
       CASE WHEN s.Empresa = @E AND s.Fecha = @F THEN '1' ELSE '0' END AS IR,
       CASE WHEN s.Empresa = @E AND s.Fecha = @F THEN '1' ELSE '0' END AS FR,
       s.Servicio AS "Serv.", s.Empresa AS "Emp.",
       strftime('%d/%m/%Y', s.Fecha) AS Fecha, strftime('%H:%M', s.Fecha) AS Hora,
       coalesce((SELECT pa.Descripcion FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido
                    AND rp.Orden = coalesce((SELECT min(t.Orden) FROM ServiciosTramosPersonal t
                                              WHERE t.ServicioId = s.ServicioId AND t.Legajo = @PL),
                                            (SELECT min(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido))),
                nullif(s.FueraLineaOrigen, ''), '') AS Desde,
       coalesce((SELECT pa.Descripcion FROM RecorridosParadas rp JOIN Paradas pa ON pa.Parada = rp.Parada
                  WHERE rp.Recorrido = s.Recorrido
                    AND rp.Orden = coalesce((SELECT max(t.Orden) + 1 FROM ServiciosTramosPersonal t
                                              WHERE t.ServicioId = s.ServicioId AND t.Legajo = @PL),
                                            (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido))),
                nullif(s.FueraLineaDestino, ''), '') AS Hasta,
       strftime('%d/%m/%Y', ps.Fecha) AS FechaD, strftime('%H:%M', ps.Fecha) AS HoraD,
       strftime('%d/%m/%Y', ps.Llegada) AS FechaH, strftime('%H:%M', ps.Llegada) AS HoraH,
       ' ' AS HorasF,
       coalesce((SELECT max(CASE r.Estado WHEN 'I' THEN 'I' ELSE 'E' END) FROM PersonalReintegros r
                  WHERE r.ServicioId = s.ServicioId AND r.Legajo = @PL AND r.Estado <> 'A'),
                CASE WHEN s.PlantillaReintegros <> '' THEN 'P' ELSE '' END) AS Reintegros,
       '' AS " ",
       s.PlantillaReintegros AS Plantilla, coalesce(p.Descripcion, '') AS PDescripcion,
       CAST(coalesce(p.DesayunoCant, 0) AS TEXT) AS PDesayunoCant, CAST(coalesce(p.AlmuerzoCant, 0) AS TEXT) AS PAlmuerzoCant,
       CAST(coalesce(p.MeriendaCant, 0) AS TEXT) AS PMeriendaCant, CAST(coalesce(p.CenaCant, 0) AS TEXT) AS PCenaCant,
       CAST(coalesce(p.CamaCant, 0) AS TEXT) AS PCamaCant, printf('%.2f', coalesce(p.MontoFijo, 0)) AS PMontoFijo
  FROM PersonalServicios ps JOIN Servicios s ON s.ServicioId = ps.ServicioId
  LEFT JOIN Reintegros_Plantillas p ON p.Empresa = s.Empresa AND p.Codigo = s.PlantillaReintegros
 WHERE ps.Legajo = @PL AND s.Estado <> 'SE'
   AND ps.Fecha BETWEEN datetime(@F, '-1 day') AND datetime(@F, '+3 days')
 ORDER BY ps.Fecha, s.Servicio;
