-- Servicios_Modificar_Estados_Masivo_Grilla(@Conexion)
-- The services of a board search whose state can change (on sale or
-- inactive), for the bulk state change: each with its company, code,
-- departure, ends, state and the departure as the state procedure takes it.
SELECT CAST(trim(coalesce(@Conexion, '')) AS INT) AS "@Clave";
SELECT s.Empresa AS "HD_Empresa::varchar(3)",
       s.Servicio AS "Código::varchar(4)",
       CASE CAST(strftime('%w', s.Fecha) AS INT) WHEN 0 THEN 'Dom' WHEN 1 THEN 'Lun' WHEN 2 THEN 'Mar' WHEN 3 THEN 'Mié'
            WHEN 4 THEN 'Jue' WHEN 5 THEN 'Vie' ELSE 'Sáb' END AS "Dia::varchar(3)",
       strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       coalesce(po.Abreviatura, '') AS "Ori::varchar(10)",
       coalesce(pd.Abreviatura, '') AS "Des::varchar(10)",
       CASE upper(trim(s.Estado)) WHEN 'AC' THEN 'Activo' ELSE 'Inactivo' END AS "Estado Actual::varchar(10)",
       upper(trim(s.Estado)) AS "HD_EstadoSP::varchar(2)",
       '' AS "Estado Nuevo::varchar(10)",
       '' AS "Mensajes::varchar(100)",
       strftime('%m/%d/%Y %H:%M', s.Fecha) AS "HD_FechaSP::varchar(16)"
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN (SELECT Recorrido, min(Orden) AS Primero, max(Orden) AS Ultimo FROM RecorridosParadas GROUP BY Recorrido) e
         ON e.Recorrido = s.Recorrido
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido AND rpo.Orden = e.Primero
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido AND rpd.Orden = e.Ultimo
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
 WHERE t.Conexion = @Clave AND upper(trim(s.Estado)) IN ('AC', 'IN')
 ORDER BY s.Empresa, s.Fecha, s.Servicio;
