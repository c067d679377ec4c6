-- Stock_Tmp_Alta3(@Empresa, @Servicio, @Fecha, @Origen, @Destino, @Asiento, @Agencia, @Comentario, @TipoStock)
-- A batch row: one stocked seat to copy.
@include services/_common/StockTmp.sql;
INSERT INTO StockTmp VALUES (trim(@Empresa), trim(@Servicio), fecha(@Fecha), trim(@Origen), trim(@Destino), trim(@Asiento),
                             trim(@Agencia), coalesce(@Comentario, ''), trim(@TipoStock));
