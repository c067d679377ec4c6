-- frmPlantillasGuardias_Design(@Empresa, @Legajo)
-- The template list's companies (for the control loader), then its four
-- switches, one result set each.
@include crew/_common/Guardias_Lista_Design.sql;
SELECT @PCambiarOfiTrafico AS "PermiteCambiarOfiTrafico::int";
SELECT @PModificar AS "PermiteModificar::int";
SELECT @PConsultar AS "PermiteConsultar::int";
SELECT @PGenerarGuardias AS "PermiteGenerarGuardias::int";
