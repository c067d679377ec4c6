-- Servicios_Personal_Preasignado_ReportePorAgenciaTrafico(@Empresa, @Servicio, @Agencia, @Desde, @Hasta, @Estado)
-- The report of the crew pre-assignments of the services of a company's
-- traffic agency leaving from Desde to Hasta, of one service code and in
-- one state (each empty: every one).
SELECT coalesce(@Agencia, '') AS "@Agencia";
@include crew/_common/Preasignados_Grilla.sql;
