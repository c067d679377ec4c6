-- ReporteUnificado_Consulta(@EmpresaServicio, @Desde, @Hasta, @EmpresaUnidad, @Cabecera)
-- Both bus reports in one list: the buses of the active services of a
-- company in a range ('yyyy-mm-dd hh:nn'), then the state of the buses of a
-- company and traffic head (blanks: all), one section each.
SELECT trim(coalesce(@EmpresaServicio, '')) AS "@CodigoServicio", fecha(@Desde) AS "@FechaDesde",
       fecha(@Hasta) AS "@FechaHasta", trim(coalesce(@EmpresaUnidad, '')) AS "@CodigoUnidad",
       trim(coalesce(@Cabecera, '')) AS "@CodigoCabecera";
SELECT Seccion, Empresa, Interno, Dominio, Dato, Fecha, Detalle FROM (
    SELECT 1 AS Orden, 'Unidades por servicio en venta' AS Seccion, s.Empresa,
           CASE WHEN s.Interno IS NULL THEN '' ELSE printf('%d', s.Interno) END AS Interno, coalesce(i.Patente, '') AS Dominio,
           'Servicio ' || s.Servicio AS Dato, strftime('%d/%m/%Y %H:%M', s.Fecha) AS Fecha,
           coalesce(s.EmpresaInterno, '') AS Detalle, s.Fecha AS Clave
      FROM Servicios s
      LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
     WHERE s.Estado = 'AC' AND s.Fecha BETWEEN @FechaDesde AND @FechaHasta
       AND (@CodigoServicio = '' OR s.Empresa = @CodigoServicio)
    UNION ALL
    SELECT 2, 'Estado de unidades', i.Empresa, printf('%d', i.Interno), coalesce(i.Patente, ''), i.Estado,
           coalesce(strftime('%d/%m/%Y', i.EstadoFecha), ''), coalesce(c.Agencia, ''), printf('%08d', i.Interno)
      FROM Internos i
      LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
     WHERE (@CodigoUnidad = '' OR i.Empresa = @CodigoUnidad)
       AND (@CodigoCabecera = '' OR c.Agencia = @CodigoCabecera)
)
 ORDER BY Orden, Empresa, Clave, Interno;
