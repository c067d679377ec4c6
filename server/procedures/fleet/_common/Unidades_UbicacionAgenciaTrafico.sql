-- The buses of the services that pass the stop of traffic agency @Agencia
-- (code) in a day (@Desde to @Hasta, 'dd/mm/yyyy hh:nn'), of one company
-- (@Empresa, a blank: every company) and of one traffic head (@Cabecera,
-- empty: every head): arriving there when @Llegan, else leaving from there.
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
   AND CASE WHEN @Llegan THEN rp.Orden > (SELECT min(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
            ELSE rp.Orden < (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido) END
   AND (@Codigo = '' OR s.Empresa = @Codigo)
   AND (@CodigoCabecera = '' OR s.AgenciaTrafico = @CodigoCabecera OR ofi.AgenciaCabecera = @CodigoCabecera)
 ORDER BY s.Fecha, s.Empresa, s.Servicio;
