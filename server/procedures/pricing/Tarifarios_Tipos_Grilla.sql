-- Tarifarios_Tipos_Grilla(@Empresa)
-- The fare types of a company (a combo text: its code counts), in force and annulled.
SELECT t.Codigo AS "Codigo::varchar(2)", t.Descripcion AS "Nombre::varchar(30)",
       CAST(t.Anulado AS TEXT) AS "Anulado::varchar(1)", CAST(t.Sistema AS TEXT) AS "Sistema::varchar(1)",
       t.Usuario AS "Usuario::varchar(20)", coalesce(strftime('%d/%m/%Y', t.Fecha), '') AS "Fecha::varchar(10)"
  FROM Tarifarios_Tipos t
 WHERE t.Empresa = codigo(@Empresa)
 ORDER BY t.Codigo;
