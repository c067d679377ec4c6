-- The origin stops and the two province lists of a service search, each
-- after the name of its control.
SELECT 'cmbParadaOrigen' AS NombreControl;
SELECT printf('%d', Parada) AS "Parada::varchar(5)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'cboRegionOrigen' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
SELECT 'cboRegionDestino' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
