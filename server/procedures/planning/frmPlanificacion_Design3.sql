-- frmPlanificacion_Design3(@Empresa, @Legajo)
-- Design procedure of the planning board: the companies the user may plan
-- (every company for a user authorised for all), the pools, the provinces
-- of both region combos and the stops of the origin combo, each set after
-- the name of the control it fills.
SELECT coalesce((SELECT max(AutorizadoA) FROM Usuarios
                  WHERE Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT) AND Empresa = @Empresa), '') AS "@Autorizado";
SELECT 'cmbEmpresa' AS NombreControl;
SELECT Empresa, Nombre FROM Empresas
 WHERE Activa = 'S' AND (@Autorizado IN ('TODAS', '') OR Empresa = @Empresa OR Empresa = @Autorizado)
 ORDER BY Empresa;
SELECT 'cmbPool' AS NombreControl;
SELECT Pool, Descripcion FROM Pools ORDER BY Pool;
SELECT 'cboRegionOrigen' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
SELECT 'cboRegionDestino' AS NombreControl;
SELECT Region, Descripcion FROM Regiones ORDER BY Descripcion;
SELECT 'cmbParadaOrigen' AS NombreControl;
SELECT printf('%03d', Parada) AS "Parada::varchar(3)", Descripcion FROM Paradas WHERE Activa = 'S' ORDER BY Descripcion;
SELECT 'FinAsignar' AS NombreControl;
