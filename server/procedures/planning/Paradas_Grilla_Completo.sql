-- Paradas_Grilla_Completo()
-- Every active stop: the stop (its code, a blank, its name), its place,
-- province and country.
SELECT printf('%03d', Parada) || ' ' || Descripcion AS "Parada::varchar(60)",
       coalesce(Localidad, '') AS "Direccion::varchar(50)",
       coalesce(Provincia, '') AS "Provincia::varchar(50)",
       Pais AS "Pais::varchar(30)"
  FROM Paradas
 WHERE Activa = 'S'
 ORDER BY Parada;
