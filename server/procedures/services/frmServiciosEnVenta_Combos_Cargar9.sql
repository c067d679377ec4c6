-- frmServiciosEnVenta_Combos_Cargar9(@Empresa, @Legajo)
-- Design procedure of the services-on-sale board: the companies, the origin
-- stops and the two province lists by control name, then after "FinAsignar"
-- the switches of the user's company, the pools, the qualities and the
-- service types (each of the last two after a set the board passes over).
SELECT 'cmbEmpresa' AS NombreControl;
SELECT Empresa, Nombre FROM Empresas WHERE Activa = 'S' ORDER BY Empresa;
@include services/_common/Combos_Paradas_Regiones.sql;
SELECT 'FinAsignar' AS NombreControl;
SELECT coalesce(max(o.PermisoTarjetasTacografo), 0) AS PermisoTarjetasTacografo,
       coalesce(max(o.GPSHabilitado), '0') AS GPSHabilitado,
       coalesce(max(o.UtilizaNroOrdenAuto), '0') AS UtilizaNroOrdenAuto
  FROM (SELECT 1) uno LEFT JOIN ServiciosEnVentaOpciones o ON o.Empresa = @Empresa;
SELECT Pool, Descripcion FROM Pools ORDER BY Pool;
SELECT 'cmbCalidades' AS NombreControl;
SELECT Calidad, Descripcion FROM CalidadesServicios WHERE Empresa = @Empresa ORDER BY Calidad;
SELECT 'cmbTipoServicio' AS NombreControl;
SELECT TipoServicio, Descripcion FROM TiposDeServicio ORDER BY TipoServicio;
