-- Conceptos_Tipos_Grilla(@Empresa, @Anulados)
-- The concept types of a company (an empty company: of every company), the
-- annulled ones only when @Anulados is '1'. A type in use by a template or
-- an assigned concept keeps its valuation and its company (the lock columns).
SELECT codigo(@Empresa) AS "@E", CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT t.ConceptoTipoID AS "HD_Id::int",
       t.Descripcion AS "Descripción::varchar(60)",
       coalesce(strftime('%d/%m/%Y', t.VigenciaDesde), '') AS "Desde::varchar(10)",
       coalesce(strftime('%d/%m/%Y', t.VigenciaHasta), '') AS "Hasta::varchar(10)",
       CASE WHEN t.Anulado = 1 THEN '1' ELSE '0' END AS "Anulado::char(1)",
       t.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)",
       CASE WHEN t.PorKilometros = 1 THEN '1' ELSE '0' END AS "CB_PorKilometros::char(1)",
       CASE WHEN t.PorHoras = 1 THEN '1' ELSE '0' END AS "CB_PorHoras::char(1)",
       u.EnUso AS "BloqueaKms::char(1)", u.EnUso AS "BloqueaHs::char(1)", u.EnUso AS "BloqueaEmpresa::char(1)"
  FROM Conceptos_Tipos t
  JOIN Empresas e ON e.Empresa = t.Empresa
  JOIN (SELECT x.ConceptoTipoID,
               CASE WHEN EXISTS (SELECT 1 FROM Conceptos_Plantillas_Items i WHERE i.ConceptoTipoID = x.ConceptoTipoID)
                      OR EXISTS (SELECT 1 FROM Conceptos_Servicios_Personal c WHERE c.ConceptoTipoID = x.ConceptoTipoID)
                    THEN '1' ELSE '0' END AS EnUso
          FROM Conceptos_Tipos x) u ON u.ConceptoTipoID = t.ConceptoTipoID
 WHERE (@E = '' OR t.Empresa = @E) AND (@A = 1 OR t.Anulado = 0)
 ORDER BY t.Empresa, t.Descripcion;
