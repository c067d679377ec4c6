-- frmMicrosSeleccionarServicios_Combos_Cargar(@Empresa, @Legajo)
-- The geographic filters of the multiple assignment's service search: the
-- origin stops (copied by the window to the other stop lists), provinces,
-- lines and service groups by control name; after "FinAsignar" the company's
-- switches, the pools, the service types and the qualities, as combo texts.
SELECT trim(coalesce(@Empresa, '')) AS "@CodigoEmpresa";
@include services/_common/Combos_Paradas_Regiones.sql;
SELECT 'cmbLineas' AS NombreControl;
SELECT Linea, Descripcion FROM Lineas WHERE Empresa = @CodigoEmpresa ORDER BY Linea;
SELECT 'cmbGruposServicios' AS NombreControl;
SELECT Grupo, Descripcion FROM ServiciosGrupos WHERE Empresa = @CodigoEmpresa ORDER BY Grupo;
SELECT 'FinAsignar' AS NombreControl;
SELECT coalesce(max(o.GPSHabilitado), '0') AS GPSHabilitado
  FROM (SELECT 1) uno LEFT JOIN ServiciosEnVentaOpciones o ON o.Empresa = @CodigoEmpresa;
SELECT Pool, Descripcion FROM Pools ORDER BY Pool;
SELECT TipoServicio, Descripcion FROM TiposDeServicio ORDER BY TipoServicio;
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = @CodigoEmpresa ORDER BY Calidad;
