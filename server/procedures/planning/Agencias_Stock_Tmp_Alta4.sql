-- Agencias_Stock_Tmp_Alta4(@Empresa, @Modelo, @Agencia, @Butaca, @Usuario, @Tipo, @ParadaDesde, @TipoStock = '')
-- A batch row: seat @Butaca of model @Modelo held for agency @Agencia, of
-- stock type @Tipo (T the whole service, A from the agency's stop, P from
-- @ParadaDesde, a stop code), marked @TipoStock ('V' a pre-link's share,
-- '' a fixed seat). The procedure at the end of the batch applies the rows.
@include planning/_comun/AgenciasStockTmp.sql;
INSERT INTO AgenciasStockTmp (Empresa, Modelo, Agencia, Butaca, Usuario, Tipo, ParadaDesde, TipoStock)
VALUES (codigo(@Empresa), trim(coalesce(@Modelo, '')), codigo(@Agencia), CAST(trim(coalesce(@Butaca, '0')) AS INT),
        trim(coalesce(@Usuario, '')), upper(trim(coalesce(@Tipo, ''))), substr(trim(coalesce(@ParadaDesde, '')), 1, 3),
        upper(trim(coalesce(@TipoStock, ''))));
