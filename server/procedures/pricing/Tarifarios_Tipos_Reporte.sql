-- Tarifarios_Tipos_Reporte(@Empresa)
-- The fare-types listing of a company.
SELECT t.Codigo AS "Codigo::varchar(2)", t.Descripcion AS "Nombre::varchar(30)",
       CASE WHEN t.Anulado = 1 THEN 'Anulado' ELSE 'Vigente' END AS "Estado::varchar(10)",
       CASE WHEN t.Sistema = 1 THEN 'Sí' ELSE '' END AS "Sistema::varchar(2)",
       t.Usuario AS "Usuario::varchar(20)", coalesce(strftime('%d/%m/%Y', t.Fecha), '') AS "Fecha::varchar(10)",
       e.Empresa || ' - ' || e.Nombre AS "Empresa::varchar(60)"
  FROM Tarifarios_Tipos t JOIN Empresas e ON e.Empresa = t.Empresa
 WHERE t.Empresa = codigo(@Empresa)
 ORDER BY t.Anulado, t.Codigo;
