-- The result set of the services in PromosServiciosTmp: company, code, the
-- departure shown day first and month first (hidden, as the detail calls
-- carry it), the journey's code and name, line, quality, state and the
-- promotion of the earlier format the service carries (blank when none).
SELECT s.Empresa AS "Empresa::char(3)", s.Servicio AS "Servicio::char(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Salida::varchar(16)",
       CAST(s.Recorrido AS TEXT) AS "Camino::varchar(6)",
       coalesce(r.Descripcion, '') AS "Recorrido::varchar(60)",
       coalesce(s.Linea, '') AS "Linea::varchar(4)", coalesce(s.Calidad, '') AS "Calidad::varchar(2)",
       CASE s.Estado WHEN 'AC' THEN 'Activo' WHEN 'IN' THEN 'Inactivo' ELSE s.Estado END AS "Estado::varchar(10)",
       s.Promocion AS "PromoAnterior::varchar(10)",
       strftime('%m/%d/%Y %H:%M', s.Fecha) AS "HD_FechaC::varchar(16)"
  FROM PromosServiciosTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN Recorridos r ON r.Recorrido = s.Recorrido
 ORDER BY s.Fecha, s.Servicio;
