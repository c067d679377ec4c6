-- Conceptos_Plantillas_Reporte(@Empresa, @Anulados)
-- The printed list of concept templates of a company (empty: every
-- company), one line per item with its values.
SELECT codigo(@Empresa) AS "@E", CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT p.Empresa || ' ' || e.Nombre AS Empresa,
       p.Descripcion || CASE WHEN p.Anulado = 1 THEN ' (Anulada)' ELSE '' END AS Plantilla,
       t.Descripcion AS Concepto, i.ValorKms, i.ValorHs
  FROM Conceptos_Plantillas p JOIN Empresas e ON e.Empresa = p.Empresa
  JOIN Conceptos_Plantillas_Items i ON i.PlantillaId = p.Id JOIN Conceptos_Tipos t ON t.ConceptoTipoID = i.ConceptoTipoID
 WHERE (@E = '' OR p.Empresa = @E) AND (@A = 1 OR p.Anulado = 0)
 ORDER BY p.Empresa, p.Descripcion, t.Descripcion;
