-- frmPlantillasGuardiasABM_Design(@EmpresaUsuario, @Legajo, @Empresa)
-- The template editor's companies (for the control loader), then the
-- standard length of a guard shift of the template's company.
SELECT @EmpresaUsuario AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien", @Empresa AS "@EmpresaHoras";
SELECT 'cboEmpresa' AS NombreControl;
@include ui/_comun/Empresas_Usuario.sql;
SELECT 'FinAsignar' AS NombreControl;
@include crew/_comun/Guardias_Horas.sql;
SELECT @HorasGuardia AS "HorasGuardia::int";
