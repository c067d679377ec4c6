-- Paradas_Provincias_cb(@Provincia)
-- The active stops of a province (its code or combo text).
SELECT codigo(@Provincia) AS "@P";
SELECT printf('%03d', p.Parada) AS "Parada::varchar(3)", p.Descripcion
  FROM Paradas p JOIN Regiones r ON r.Descripcion = p.Provincia
 WHERE r.Region = @P AND p.Activa = 'S'
 ORDER BY p.Descripcion;
