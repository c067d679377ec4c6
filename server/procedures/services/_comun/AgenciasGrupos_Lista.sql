-- Reads @E (a company code). The company's agency groups: code,
-- description and colour number.
SELECT printf('%d', Grupo) AS "Codigo::varchar(6)", Descripcion AS "Descripcion::varchar(50)", printf('%d', Color) AS "Color::varchar(10)"
  FROM Agencias_Grupos
 WHERE Empresa = @E
 ORDER BY Grupo;
