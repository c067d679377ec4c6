-- UnidadesPorServicioEnVenta(@Empresa, @Desde, @Hasta)
-- The active services of a company (code; blanks: every company) departing
-- in a range ('yyyy-mm-dd hh:nn'), each with the bus it has (none: blank).
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", fecha(@Desde) AS "@FechaDesde", fecha(@Hasta) AS "@FechaHasta";
SELECT s.Empresa, e.Nombre AS EmpresaNombre, s.Servicio, strftime('%d/%m/%Y %H:%M', s.Fecha) AS Salida,
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen
            ELSE coalesce((SELECT p.Descripcion FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                            WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1), '') END AS Origen,
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaDestino
            ELSE coalesce((SELECT p.Descripcion FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                            WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1), '') END AS Destino,
       coalesce(s.EmpresaInterno, '') AS EmpresaInterno, CASE WHEN s.Interno IS NULL THEN '' ELSE printf('%d', s.Interno) END AS Interno,
       coalesce(i.Patente, '') AS Dominio, coalesce(i.Estado, '') AS EstadoUnidad
  FROM Servicios s
  JOIN Empresas e ON e.Empresa = s.Empresa
  LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.Estado = 'AC' AND s.Fecha BETWEEN @FechaDesde AND @FechaHasta
   AND (@Codigo = '' OR s.Empresa = @Codigo)
 ORDER BY s.Empresa, s.Fecha, s.Servicio;
