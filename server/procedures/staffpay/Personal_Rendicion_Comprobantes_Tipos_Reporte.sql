-- Personal_Rendicion_Comprobantes_Tipos_Reporte(@Empresa)
-- The receipt types of a company, for their listing.
SELECT t.Empresa, e.Nombre AS EmpresaNombre, t.Codigo, t.Descripcion,
       CASE t.Anulado WHEN '1' THEN 'Anulado' ELSE 'Activo' END AS Estado, t.AltaUsuario,
       strftime('%d/%m/%Y', t.AltaFecha) AS "AltaFecha::varchar(10)",
       (SELECT group_concat(o.Codigo, ', ') FROM Personal_Rendicion_Comprobantes_Tipos_Organismos v
          JOIN OrganismosViales o ON o.EntidadId = v.OrganismoId WHERE v.ComprobanteId = t.ComprobanteId) AS "Organismos::varchar(80)"
  FROM Personal_Rendicion_Comprobantes_Tipos t LEFT JOIN Empresas e ON e.Empresa = t.Empresa
 WHERE t.Empresa = codigo(@Empresa)
 ORDER BY t.Codigo;
