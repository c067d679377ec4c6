-- Unidades_Diagrama_Reporte(@Empresa, @FechaDesde, @FechaHasta)
-- The bus diagram report: each bus with the services it runs in the range.
@include crew/_common/Diagrama_Unidades.sql;
