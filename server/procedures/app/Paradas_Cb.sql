-- Paradas_Cb()
-- Every active stop for the stops combo: code and description.
SELECT Parada, Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
