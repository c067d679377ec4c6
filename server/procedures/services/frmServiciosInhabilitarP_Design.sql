-- frmServiciosInhabilitarP_Design(@Empresa, @Servicio, @Fecha, @Opcion)
-- The earlier stop-closing screen of a dated service (@Fecha day first,
-- 'dd/mm/yyyy hh:nn'): the release time in hours of its sections closed for
-- every agency, the stops of its journey, those sections (origin and
-- destination as the stop rows show them) and their history.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", @Fecha AS "@TextoFecha";
@include services/_common/Fecha_DiaPrimero.sql;
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha = @FechaLeida) AS "@Id";
SELECT coalesce((SELECT max(-72, min(72, CASE c.TiempoTipo WHEN 'D' THEN c.TiempoCantidad * 24
                                                           WHEN 'M' THEN c.TiempoCantidad / 60
                                                           ELSE c.TiempoCantidad END))
                   FROM ServiciosCombinacionesInhab c
                  WHERE c.ServicioId = @Id AND c.Grupo = '0'
                  ORDER BY c.ParadaOrigen, c.ParadaDestino LIMIT 1), 0) AS "HorasAntes::int";
SELECT printf('%03d', p.Parada) AS "HD_Codigo::char(3)",
       p.Descripcion AS "Parada::varchar(50)"
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE s.ServicioId = @Id
 ORDER BY rp.Orden;
SELECT printf('%03d', c.ParadaOrigen) AS "CodOrigen::char(3)", printf('%03d', c.ParadaDestino) AS "CodDestino::char(3)",
       printf('%03d', c.ParadaOrigen) || ' ' || trim(coalesce(po.Descripcion, '')) AS "Origen::varchar(60)",
       printf('%03d', c.ParadaDestino) || ' ' || trim(coalesce(pd.Descripcion, '')) AS "Destino::varchar(60)"
  FROM ServiciosCombinacionesInhab c
  JOIN Servicios s ON s.ServicioId = c.ServicioId
  LEFT JOIN RecorridosParadas ro ON ro.Recorrido = s.Recorrido AND ro.Parada = c.ParadaOrigen
  LEFT JOIN RecorridosParadas rd ON rd.Recorrido = s.Recorrido AND rd.Parada = c.ParadaDestino
  LEFT JOIN Paradas po ON po.Parada = c.ParadaOrigen
  LEFT JOIN Paradas pd ON pd.Parada = c.ParadaDestino
 WHERE c.ServicioId = @Id AND c.Grupo = '0'
 ORDER BY ro.Orden, rd.Orden;
SELECT CASE h.Accion WHEN 'I' THEN 'Inhabilitó' ELSE 'Habilitó' END AS "Acción::varchar(10)",
       printf('%03d', h.ParadaOrigen) || ' - ' || coalesce(po.Descripcion, '') AS "Origen::varchar(60)",
       printf('%03d', h.ParadaDestino) || ' - ' || coalesce(pd.Descripcion, '') AS "Destino::varchar(60)",
       printf('%d', h.TiempoCantidad) || ' ' || CASE h.TiempoTipo WHEN 'D' THEN 'Dias' WHEN 'M' THEN 'Minutos' ELSE 'Horas' END
           AS "Liberar::varchar(20)",
       h.Usuario AS "Usuario::varchar(20)",
       strftime('%d/%m/%Y %H:%M', h.Fecha) AS "Fecha::varchar(16)"
  FROM ServiciosCombinacionesInhabHist h
  LEFT JOIN Paradas po ON po.Parada = h.ParadaOrigen
  LEFT JOIN Paradas pd ON pd.Parada = h.ParadaDestino
 WHERE h.ServicioId = @Id
 ORDER BY h.HistoriaId DESC;
