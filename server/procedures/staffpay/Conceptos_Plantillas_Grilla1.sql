-- Conceptos_Plantillas_Grilla1(@Empresa, @Anulados, @Fecha)
-- The templates a company offers: active, with at least one active type,
-- and at a reference date (empty: any) with at least one item valid then.
-- @Anulados '1' lists the annulled ones too.
SELECT codigo(@Empresa) AS "@E", fecha(@Fecha) AS "@F", CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT p.Id AS "hd_id::int", p.Descripcion AS "Descripción::varchar(60)"
  FROM Conceptos_Plantillas p
 WHERE p.Empresa = @E AND (@A = 1 OR p.Anulado = 0)
   AND EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items i JOIN Conceptos_Tipos t ON t.ConceptoTipoID = i.ConceptoTipoID
                WHERE i.PlantillaId = p.Id AND t.Anulado = 0
                  AND (@F IS NULL OR t.VigenciaDesde IS NULL OR @F BETWEEN t.VigenciaDesde AND t.VigenciaHasta))
 ORDER BY p.Descripcion;
