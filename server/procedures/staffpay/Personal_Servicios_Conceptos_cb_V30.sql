-- Personal_Servicios_Conceptos_cb_V30(@ServicioId, @PersonalId)
-- The concepts one person holds on one service: the type's description and
-- valuation (1 valued that way), the values, the template they came from
-- (empty when assigned on their own) and the assignment's id.
SELECT t.Descripcion AS "Descripcion::varchar(60)", CASE WHEN c.PlantillaId IS NULL THEN '' ELSE CAST(c.PlantillaId AS TEXT) END AS "ConceptoPlantillaId::varchar(12)",
       t.PorKilometros AS "porKilometros::int", c.ValorKms AS "KilometrosValor::decimal(12,2)",
       t.PorHoras AS "porHoras::int", c.ValorHs AS "HorasValor::decimal(12,2)",
       c.ConceptoTipoID AS "ConceptoTipoID::int", c.rowid AS "Id::int"
  FROM Conceptos_Servicios_Personal c JOIN Conceptos_Tipos t ON t.ConceptoTipoID = c.ConceptoTipoID
 WHERE c.ServicioId = CAST(trim(coalesce(@ServicioId, '')) AS INT) AND c.Legajo = CAST(trim(coalesce(@PersonalId, '')) AS INT)
 ORDER BY c.rowid;
