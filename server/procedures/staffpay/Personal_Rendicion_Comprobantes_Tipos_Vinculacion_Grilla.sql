-- Personal_Rendicion_Comprobantes_Tipos_Vinculacion_Grilla(@ComprobanteId)
-- Every road authority in force, and those annulled still tied, with whether
-- it is tied to the receipt type.
SELECT o.EntidadId AS "HD_OrganismoId",
       CASE WHEN v.OrganismoId IS NULL THEN '0' ELSE '1' END AS "Activo::char(1)",
       o.Codigo AS "Codigo::char(6)", o.Descripcion,
       CASE WHEN v.OrganismoId IS NULL THEN '0' ELSE '1' END AS "HD_Relacionado::char(1)"
  FROM OrganismosViales o
       LEFT JOIN Personal_Rendicion_Comprobantes_Tipos_Organismos v
              ON v.OrganismoId = o.EntidadId AND v.ComprobanteId = CAST(nullif(trim(coalesce(@ComprobanteId, '')), '') AS INT)
 WHERE o.Anulado = '0' OR v.OrganismoId IS NOT NULL
 ORDER BY o.Codigo;
