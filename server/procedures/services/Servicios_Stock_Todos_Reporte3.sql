-- Servicios_Stock_Todos_Reporte3(@Empresa, @Servicio, @Fecha, @Historicos)
-- The rows of the printed stock list (report Servicios_Stock_Todos_Reporte3.rpt).
@include services/_common/Stock_Todos.sql;
