-- Servicios_Paradas_Inhab_Hist2(@Empresa, @Servicio, @FechaDesde, @FechaHasta)
-- The sections closed for sale and opened again on the departures of the
-- service code between the two dates, newest first.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@FechaDesde) AS "@Desde",
       fecha(@FechaHasta) AS "@Hasta";
SELECT strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Salida::varchar(16)",
       CASE h.Accion WHEN 'I' THEN 'Inhabilitó' ELSE 'Habilitó' END AS "Acción::varchar(10)",
       printf('%03d', h.ParadaOrigen) || ' - ' || coalesce(po.Descripcion, '') AS "Origen::varchar(60)",
       printf('%03d', h.ParadaDestino) || ' - ' || coalesce(pd.Descripcion, '') AS "Destino::varchar(60)",
       CASE WHEN h.Grupo = '0' THEN '(Todas las agencias)'
            ELSE h.Grupo || coalesce(' - ' || g.Descripcion, '') END AS "Grupo::varchar(60)",
       printf('%d', h.TiempoCantidad) || ' ' || CASE h.TiempoTipo WHEN 'D' THEN 'Dias' WHEN 'M' THEN 'Minutos' ELSE 'Horas' END
           AS "Liberar::varchar(20)",
       h.Usuario AS "Usuario::varchar(20)",
       strftime('%d/%m/%Y %H:%M', h.Fecha) AS "Fecha::varchar(16)"
  FROM ServiciosCombinacionesInhabHist h
  JOIN Servicios s ON s.ServicioId = h.ServicioId
  LEFT JOIN Paradas po ON po.Parada = h.ParadaOrigen
  LEFT JOIN Paradas pd ON pd.Parada = h.ParadaDestino
  LEFT JOIN AgenciasGrupos g ON g.Empresa = s.Empresa AND printf('%d', g.Grupo) = h.Grupo
 WHERE s.Empresa = @E AND s.Servicio = @S AND s.Fecha BETWEEN @Desde AND @Hasta
 ORDER BY h.HistoriaId DESC;
