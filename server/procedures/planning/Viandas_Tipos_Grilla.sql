-- Viandas_Tipos_Grilla(@Empresa, @Anulados)
-- The meal types of a company, by code: with @Anulados '0' only those in
-- use, otherwise the cancelled ones too.
SELECT Id AS "id::int", Codigo AS "Codigo::varchar(10)", Descripcion AS "Descripcion::varchar(40)", Color AS "Color::int",
       Empresa AS "CodEmp::char(3)", coalesce(strftime('%d/%m/%Y', AltaFecha), '') AS "AltaFecha::varchar(10)",
       AltaUsuario AS "AltaUsuario::varchar(20)", CASE WHEN Anulado <> 0 THEN 'S' ELSE 'N' END AS "CB_Anulado::char(1)",
       'Ver Items' AS "Consulta::varchar(10)"
  FROM ViandasTipos
 WHERE Empresa = codigo(@Empresa) AND (Anulado = 0 OR trim(coalesce(@Anulados, '0')) <> '0')
 ORDER BY Codigo;
