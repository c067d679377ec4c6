-- Unidades_UbicacionAgenciaTraficoOrigen(@Empresa, @Agencia, @Cabecera, @Desde, @Hasta)
-- The buses of the services leaving from the stop of a traffic agency (code) in
-- a day ('dd/mm/yyyy hh:nn' to 'dd/mm/yyyy hh:nn'), of one company (code; a
-- blank: every company) and of one traffic head (empty: every head).
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", trim(coalesce(@Cabecera, '')) AS "@CodigoCabecera",
       (SELECT Parada FROM Agencias WHERE Agencia = trim(coalesce(@Agencia, ''))) AS "@Parada",
       fecha(substr(@Desde, 4, 2) || '/' || substr(@Desde, 1, 2) || '/' || substr(@Desde, 7)) AS "@FechaDesde",
       fecha(substr(@Hasta, 4, 2) || '/' || substr(@Hasta, 1, 2) || '/' || substr(@Hasta, 7)) AS "@FechaHasta";
SELECT s.Empresa, s.Servicio, strftime('%d/%m/%Y %H:%M', s.Fecha) AS Salida,
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS Llegada,
       coalesce((SELECT p.Descripcion FROM RecorridosParadas x JOIN Paradas p ON p.Parada = x.Parada
                  WHERE x.Recorrido = s.Recorrido ORDER BY x.Orden LIMIT 1), '') AS Origen,
       coalesce((SELECT p.Descripcion FROM RecorridosParadas x JOIN Paradas p ON p.Parada = x.Parada
                  WHERE x.Recorrido = s.Recorrido ORDER BY x.Orden DESC LIMIT 1), '') AS Destino,
       coalesce(s.EmpresaInterno, '') AS EmpresaInterno, CASE WHEN s.Interno IS NULL THEN '' ELSE printf('%d', s.Interno) END AS Interno,
       coalesce(i.Patente, '') AS Dominio, coalesce(i.Estado, '') AS EstadoUnidad
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido AND rp.Parada = @Parada
  LEFT JOIN Agencias ofi ON ofi.Agencia = s.AgenciaTrafico
  LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.Estado IN ('AC', 'VL') AND s.Fecha BETWEEN @FechaDesde AND @FechaHasta
   AND rp.Orden < (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
   AND (@Codigo = '' OR s.Empresa = @Codigo)
   AND (@CodigoCabecera = '' OR s.AgenciaTrafico = @CodigoCabecera OR ofi.AgenciaCabecera = @CodigoCabecera)
 ORDER BY s.Fecha, s.Empresa, s.Servicio;
