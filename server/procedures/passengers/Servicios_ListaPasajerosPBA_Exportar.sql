-- Servicios_ListaPasajerosPBA_Exportar(@Conexion)
-- The services a search of the board wrote under its key, for the province's
-- passenger-list export: company, code, departure, arrival, ends, legal
-- type, the departure as the list procedure takes it (FechaServicio,
-- 'yyyy-mm-dd hh:nn') and two empty columns for the export's result.
SELECT CAST(trim(coalesce(@Conexion, '')) AS INT) AS "@Clave";
SELECT s.Empresa AS "Empresa::char(3)",
       s.Servicio AS "Código::char(4)",
       strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)",
       strftime('%H:%M', s.Fecha) AS "Hora::varchar(5)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "Fecha Llegada::varchar(16)",
       strftime('%Y-%m-%d %H:%M', s.Fecha) AS "FechaServicio::varchar(16)",
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen ELSE coalesce(po.Abreviatura, '') END AS "Ori::varchar(50)",
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaDestino ELSE coalesce(pd.Abreviatura, '') END AS "Des::varchar(50)",
       coalesce(ts.Descripcion, '') AS "T.Serv. Legal::varchar(40)",
       s.Vendidos AS "Vendidos::int",
       '' AS "Resultado::varchar(60)",
       '' AS "Res::char(1)"
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido
       AND rpo.Orden = (SELECT min(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido
       AND rpd.Orden = (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
  LEFT JOIN TiposDeServicio ts ON ts.TipoServicio = s.TipoServicio
 WHERE t.Conexion = @Clave
 ORDER BY s.Fecha, s.Empresa, s.Servicio;
