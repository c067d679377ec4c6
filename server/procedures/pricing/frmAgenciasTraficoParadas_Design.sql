-- frmAgenciasTraficoParadas_Design(@EmpresaUsuario, @Legajo)
-- The lists of the stops-of-traffic-offices window: the companies the user
-- may work with and the countries.
SELECT @EmpresaUsuario AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
SELECT 'cmbEmpresas' AS NombreControl;
@include ui/_common/Empresas_Usuario.sql;
SELECT 'cmbPais' AS NombreControl;
SELECT Pais, Descripcion FROM Paises ORDER BY Descripcion;
SELECT 'FinAsignar' AS NombreControl;
