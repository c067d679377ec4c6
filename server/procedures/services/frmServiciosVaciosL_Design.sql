-- frmServiciosVaciosL_Design(@Empresa)
-- The lists of the empty-run window: every active stop for both ends, the
-- company's lines, seat maps and service qualities.
SELECT codigo(@Empresa) AS "@E";
SELECT 'cmbOrigen' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::varchar(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT 'cmbDestino' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::varchar(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Parada;
SELECT 'cmbLinea' AS NombreControl;
SELECT Linea, Descripcion FROM Lineas WHERE Empresa = @E ORDER BY Linea;
SELECT 'cmbPlanoMicro' AS NombreControl;
SELECT printf('%-3d', Distribucion) AS "Distribucion::char(3)", Descripcion
  FROM Distribuciones WHERE Empresa = @E AND coalesce(Anulado, 0) = 0 ORDER BY Distribucion;
SELECT 'cmbCalidades' AS NombreControl;
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = @E ORDER BY Calidad;
SELECT 'FinAsignar' AS NombreControl;
