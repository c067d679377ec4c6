-- Unidades_Diagrama_Grilla2(@Empresa, @FechaDesde, @FechaHasta)
-- The bars of the bus diagram.
@include crew/_common/Diagrama_Unidades.sql;
