-- Agencias_Cajas_Mov_Reporte_TRF(@Empresa, @Agencia, @FechaDesde, @FechaHasta, @FormaPago)
-- The printed list of a traffic agency's cash movements.
@include operations/_common/Cajas_Movimientos.sql;
