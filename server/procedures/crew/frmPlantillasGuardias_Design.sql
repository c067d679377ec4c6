-- frmPlantillasGuardias_Design(@Empresa, @Legajo)
-- The template list's companies (for the control loader), then its four
-- switches, one result set each.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
@include crew/_comun/Guardias_Permisos.sql;
SELECT 'cboEmpresa' AS NombreControl;
@include ui/_comun/Empresas_Usuario.sql;
SELECT 'FinAsignar' AS NombreControl;
SELECT @PCambiarOfiTrafico AS "PermiteCambiarOfiTrafico::int";
SELECT @PModificar AS "PermiteModificar::int";
SELECT @PConsultar AS "PermiteConsultar::int";
SELECT @PGenerarGuardias AS "PermiteGenerarGuardias::int";
