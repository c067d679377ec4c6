-- Agencias_Cajas_Mov_BuscarTrafico(@Empresa, @Agencia, @FechaDesde, @FechaHasta, @FormaPago)
-- The cash movements of a traffic agency between two moments, of one payment form or of all.
@include operations/_common/Cajas_Movimientos.sql;
