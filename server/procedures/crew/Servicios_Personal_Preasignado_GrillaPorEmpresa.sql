-- Servicios_Personal_Preasignado_GrillaPorEmpresa(@Empresa, @Servicio, @Desde, @Hasta, @Estado)
-- The crew pre-assignments of a company's services in a range of departures.
SELECT NULL AS "@Agencia";
@include crew/_common/Preasignados_Grilla.sql;
