-- Agencias_Trafico_Paradas_Gri(@Pais, @Provincia, @Empresa)
-- The active stops of a province of a country (codes) with the traffic office
-- of company @Empresa each belongs to; none is ticked.
SELECT p.Parada AS "ParadaId::int", printf('%d', p.Parada) AS "Parada::varchar(6)", p.Descripcion AS "Descripcion::varchar(50)",
       pa.Descripcion AS "Pais::varchar(40)", coalesce(p.Localidad, '') AS "Partido::varchar(50)",
       pr.Descripcion AS "Provincia::varchar(50)", '0' AS "Asignado::varchar(1)",
       coalesce(atp.Agencia || ' - ' || a.Nombre, '') AS "Agencia::varchar(60)"
  FROM Paradas p
  JOIN Paises pa ON pa.Descripcion = p.Pais
  JOIN Provincias pr ON pr.Pais = pa.Pais AND pr.Descripcion = p.Provincia
  LEFT JOIN Agencias_Trafico_Paradas atp ON atp.Empresa = codigo(@Empresa) AND atp.Parada = p.Parada
  LEFT JOIN Agencias a ON a.Agencia = atp.Agencia
 WHERE p.Activa = 'S' AND pa.Pais = codigo(@Pais) AND pr.Provincia = codigo(@Provincia)
 ORDER BY p.Descripcion;
