-- frmGuardias_Design(@Empresa, @Legajo)
-- The guard-shift board's companies (for the control loader), then its
-- seven switches, one result set each.
@include crew/_common/Guardias_Lista_Design.sql;
SELECT @PCambiarOfiTrafico AS "PermiteCambiarOfiTrafico::int";
SELECT @PModificar AS "PermiteModificar::int";
SELECT @PAsistencia AS "PermiteAsistencia::int";
SELECT @PAsistenciasDiferidas AS "AsistenciasDiferidas::int";
SELECT @PCierre AS "CierreGuardias::int";
SELECT @PAsignaReintegros AS "AsignaReintegros::int";
SELECT @PConsultarReintegros AS "ConsultarImprimirReintegros::int";
