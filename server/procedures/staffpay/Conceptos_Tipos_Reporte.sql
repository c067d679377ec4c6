-- Conceptos_Tipos_Reporte(@Empresa, @Anulados)
-- The printed list of concept types of a company (empty: every company).
SELECT codigo(@Empresa) AS "@E", CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT t.Empresa || ' ' || e.Nombre AS Empresa, t.Descripcion,
       coalesce(strftime('%d/%m/%Y', t.VigenciaDesde), '') AS Desde, coalesce(strftime('%d/%m/%Y', t.VigenciaHasta), '') AS Hasta,
       CASE WHEN t.PorKilometros = 1 THEN 'Sí' ELSE 'No' END AS PorKilometros,
       CASE WHEN t.PorHoras = 1 THEN 'Sí' ELSE 'No' END AS PorHoras,
       CASE WHEN t.Anulado = 1 THEN 'Sí' ELSE 'No' END AS Anulado
  FROM Conceptos_Tipos t JOIN Empresas e ON e.Empresa = t.Empresa
 WHERE (@E = '' OR t.Empresa = @E) AND (@A = 1 OR t.Anulado = 0)
 ORDER BY t.Empresa, t.Descripcion;
