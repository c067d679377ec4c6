-- frmServiciosPromociones2Agencias_Design()
-- The lists of the agency dialog of promotion stretches: the provinces and
-- the countries.
SELECT 'cmbProvincias' AS NombreControl;
SELECT p.Provincia, p.Descripcion || CASE WHEN p.Pais = 'ARG' THEN '' ELSE ' (' || c.Descripcion || ')' END AS Descripcion
  FROM Provincias p JOIN Paises c ON c.Pais = p.Pais
 ORDER BY p.Pais <> 'ARG', c.Descripcion, p.Descripcion;
SELECT 'cmbPaises' AS NombreControl;
SELECT Pais, Descripcion FROM Paises ORDER BY Descripcion;
SELECT 'FinAsignar' AS NombreControl;
