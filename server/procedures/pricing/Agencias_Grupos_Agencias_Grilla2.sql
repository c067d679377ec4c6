-- Agencias_Grupos_Agencias_Grilla2(@Empresa)
-- The active agencies of a company with the province of their stop; none marked.
SELECT '0' AS "Sel::varchar(1)", a.Agencia AS "Codigo::char(6)", a.Nombre AS "Descripcion::varchar(50)",
       coalesce(p.Provincia, '') AS "Provincia::varchar(50)"
  FROM Agencias a LEFT JOIN Paradas p ON p.Parada = a.Parada
 WHERE a.Empresa = codigo(@Empresa) AND a.Activa = 'S'
 ORDER BY a.Agencia;
