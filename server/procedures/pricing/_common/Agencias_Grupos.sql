-- The agency groups of the company @E, by their codes: code, description and
-- colour (a Windows colour number as text). Reads @E. Sets nothing.
SELECT CAST(g.Grupo AS TEXT) AS "Codigo::varchar(6)", g.Descripcion AS "Descripcion::varchar(40)",
       CAST(g.Color AS TEXT) AS "Color::varchar(10)"
  FROM AgenciasGrupos g
 WHERE g.Empresa = @E
 ORDER BY g.Grupo;
