-- Conceptos_Plantillas_Grilla(@Empresa, @Anulados)
-- The concept templates of a company (an empty company: of every company),
-- the annulled ones only when @Anulados is '1', with their count of types.
SELECT codigo(@Empresa) AS "@E", CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN 1 ELSE 0 END AS "@A";
SELECT p.Id AS "HD_Id::int", p.Descripcion AS "Descripción::varchar(60)",
       (SELECT count(*) FROM Conceptos_Plantillas_Items i WHERE i.PlantillaId = p.Id) AS "Tipos::int",
       CASE WHEN p.Anulado = 1 THEN '1' ELSE '0' END AS "Anulado::char(1)",
       p.Empresa || ' ' || e.Nombre AS "Empresa::varchar(60)",
       p.Observaciones AS "HD_Observaciones::varchar(255)"
  FROM Conceptos_Plantillas p JOIN Empresas e ON e.Empresa = p.Empresa
 WHERE (@E = '' OR p.Empresa = @E) AND (@A = 1 OR p.Anulado = 0)
 ORDER BY p.Empresa, p.Descripcion;
