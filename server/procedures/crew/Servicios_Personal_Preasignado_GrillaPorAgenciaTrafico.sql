-- Servicios_Personal_Preasignado_GrillaPorAgenciaTrafico(@Empresa, @Servicio, @Agencia, @Desde, @Hasta, @Estado)
-- The crew pre-assignments of the services of a company's traffic agency in
-- a range of departures.
SELECT coalesce(@Agencia, '') AS "@Agencia";
@include crew/_common/Preasignados_Grilla.sql;
