-- frmServiciosDemanda_Design3()
-- The lists of the free-seat chart (companies, provinces and stops of both
-- ends) and the window's connection number, under which its searches keep
-- the chart that its printed report reads.
@include services/_common/ServiciosLibres_Conexion.sql;
SELECT 'cboEmpresa' AS NombreControl;
SELECT Empresa, Nombre FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
SELECT 'cboRegionOrigen' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
SELECT 'cboRegionDestino' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
SELECT 'cboOrigen' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::varchar(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'cboDestino' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::varchar(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'cboConexion' AS NombreControl;
SELECT printf('%d', @Conexion) AS "Conexion::varchar(12)";
SELECT 'FinAsignar' AS NombreControl;
