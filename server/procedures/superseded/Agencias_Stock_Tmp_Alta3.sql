-- Agencias_Stock_Tmp_Alta3(@Empresa, @Servicio, @Agencia, @Butaca, @Usuario, @TipoStock, @ParadaDesde)
-- One seat-stock row of the first fixed-seat dialog: as
-- Agencias_Stock_Tmp_Alta4 for a fixed seat (no origin mark).
SELECT '' AS "@Origen";
@include planning/_common/Agencias_Stock_Fila.sql;
