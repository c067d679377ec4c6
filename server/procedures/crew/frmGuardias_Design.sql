-- frmGuardias_Design(@Empresa, @Legajo)
-- The guard-shift board's companies (for the control loader), then its
-- seven switches, one result set each.
SELECT @Empresa AS "@EmpresaUsuario", @Legajo AS "@LegajoUsuario", NULL AS "@EmpresaTambien";
@include crew/_comun/Guardias_Permisos.sql;
SELECT 'cboEmpresa' AS NombreControl;
@include ui/_comun/Empresas_Usuario.sql;
SELECT 'FinAsignar' AS NombreControl;
SELECT @PCambiarOfiTrafico AS "PermiteCambiarOfiTrafico::int";
SELECT @PModificar AS "PermiteModificar::int";
SELECT @PAsistencia AS "PermiteAsistencia::int";
SELECT @PAsistenciasDiferidas AS "AsistenciasDiferidas::int";
SELECT @PCierre AS "CierreGuardias::int";
SELECT @PAsignaReintegros AS "AsignaReintegros::int";
SELECT @PConsultarReintegros AS "ConsultarImprimirReintegros::int";
