-- ReporteEstadoDeUnidades(@Empresa, @Cabecera)
-- The buses of a company (code; blanks: every company) based at a traffic
-- head (agency code; blanks: every head), with their state and papers.
SELECT trim(coalesce(@Empresa, '')) AS "@Codigo", trim(coalesce(@Cabecera, '')) AS "@CodigoCabecera";
SELECT i.Empresa, e.Nombre AS EmpresaNombre, coalesce(c.Agencia, '') AS Cabecera, printf('%d', i.Interno) AS Interno,
       coalesce(i.Patente, '') AS Dominio, i.Estado, i.EstadoObservacion AS Observacion,
       coalesce(strftime('%d/%m/%Y', i.EstadoFecha), '') AS FechaEstado,
       coalesce(strftime('%d/%m/%Y', i.VtoTecnica), '') AS VtoTecnica,
       coalesce(strftime('%d/%m/%Y', i.VtoSeguro), '') AS VtoSeguro
  FROM Internos i
  JOIN Empresas e ON e.Empresa = i.Empresa
  LEFT JOIN Agencias_CabecerasTrafico c ON c.Id = i.CabeceraId
 WHERE (@Codigo = '' OR i.Empresa = @Codigo)
   AND (@CodigoCabecera = '' OR c.Agencia = @CodigoCabecera)
 ORDER BY i.Empresa, i.Estado, i.Interno;
