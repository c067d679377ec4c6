-- Conceptos_Plantillas_Items_Select(@Id)
-- The items of a template: each concept type with its validity (dates),
-- its valuation ('1' valued that way) and the template's values; Hoy is the
-- server's date.
SELECT t.Empresa AS "Empresa::char(3)", t.Descripcion AS "Descripcion::varchar(60)",
       coalesce(strftime('%d/%m/%Y', t.VigenciaDesde), '') AS "Desde::varchar(10)",
       coalesce(strftime('%d/%m/%Y', t.VigenciaHasta), '') AS "Hasta::varchar(10)",
       i.ConceptoTipoID AS "ConceptoTipoId::int",
       CASE WHEN t.PorKilometros = 1 THEN '1' ELSE '0' END AS "PorKms::char(1)", i.ValorKms,
       CASE WHEN t.PorHoras = 1 THEN '1' ELSE '0' END AS "PorHs::char(1)", i.ValorHs,
       strftime('%d/%m/%Y', getdate()) AS "Hoy::varchar(10)"
  FROM Conceptos_Plantillas_Items i JOIN Conceptos_Tipos t ON t.ConceptoTipoID = i.ConceptoTipoID
 WHERE i.PlantillaId = CAST(trim(coalesce(@Id, '')) AS INT)
 ORDER BY t.Descripcion;
