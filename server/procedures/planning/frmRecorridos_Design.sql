-- frmRecorridos_Design()
-- The journey list's four point combos (the active stops), then the report
-- parameter and whether sections of zero or negative minutes are allowed.
SELECT 'Co_PtoEmb' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::char(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT 'Co_PtoEmb1' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::char(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT 'Co_PtoDes' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::char(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT 'Co_PtoDes1' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::char(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT 'FinAsignar' AS NombreControl;
SELECT 1 AS "ParametroReporte::int", 0 AS "PermiteTramosNegativos::int";
