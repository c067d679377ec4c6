-- Provincias_Pais_Cb(@Pais)
-- The provinces of a country (a combo text: its code counts), as combo items.
SELECT Provincia, Descripcion FROM Provincias WHERE Pais = codigo(@Pais) ORDER BY Descripcion;
