-- Servicios_Personal_Preasignado_ReportePorEmpresa(@Empresa, @Servicio, @Desde, @Hasta)
-- The report of the crew pre-assignments of a company's services leaving
-- from Desde to Hasta, of one service code (empty: every one), in every state.
SELECT NULL AS "@Agencia", '' AS "@Estado";
@include crew/_common/Preasignados_Grilla.sql;
