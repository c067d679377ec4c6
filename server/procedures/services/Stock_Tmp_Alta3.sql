-- Stock_Tmp_Alta3(@Empresa, @Servicio, @Fecha, @Origen, @Destino, @Asiento, @Agencia, @Comentario, @TipoStock)
-- A batch row: one stocked seat to copy.
CREATE TEMP TABLE IF NOT EXISTS StockTmp (Empresa TEXT, Servicio TEXT, Fecha TEXT, Origen TEXT, Destino TEXT, Asiento TEXT,
                                          Agencia TEXT, Comentario TEXT, TipoStock TEXT);
INSERT INTO StockTmp VALUES (trim(@Empresa), trim(@Servicio), fecha(@Fecha), trim(@Origen), trim(@Destino), trim(@Asiento),
                             trim(@Agencia), coalesce(@Comentario, ''), trim(@TipoStock));
