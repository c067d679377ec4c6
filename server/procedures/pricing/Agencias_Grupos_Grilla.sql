-- Agencias_Grupos_Grilla(@Empresa)
-- The agency groups of a company (a combo text: its code counts), with their
-- colour number (red + 256 green + 65536 blue).
SELECT g.Grupo AS "Codigo::int", g.Descripcion AS "Descripcion::varchar(40)", printf('%d', g.Color) AS "COLOR::varchar(10)"
  FROM AgenciasGrupos g
 WHERE g.Empresa = codigo(@Empresa)
 ORDER BY g.Grupo;
