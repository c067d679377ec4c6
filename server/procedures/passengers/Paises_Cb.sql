-- Paises_Cb()
-- Every country, by name.
SELECT Pais AS "Codigo::varchar(3)", Descripcion FROM Paises ORDER BY Descripcion;
