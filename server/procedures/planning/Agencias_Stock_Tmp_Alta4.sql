-- Agencias_Stock_Tmp_Alta4(@Empresa, @Servicio, @Agencia, @Butaca, @Usuario, @TipoStock, @ParadaDesde, @Origen = '')
-- One agency seat-stock row of a model: the seat held for the agency, its
-- stock type (T whole service, A from the agency's stop, P from the stop
-- given) and its origin mark ('V' a pre-link's seats, '' fixed seats).
@include planning/_comun/AgenciasStockTmp.sql;
INSERT INTO AgenciasStockTmp (Empresa, Modelo, Agencia, Butaca, Usuario, TipoStock, ParadaDesde, Origen)
VALUES (codigo(@Empresa), trim(coalesce(@Servicio, '')), trim(coalesce(@Agencia, '')), trim(coalesce(@Butaca, '')),
        trim(coalesce(@Usuario, '')), upper(trim(coalesce(@TipoStock, ''))), trim(coalesce(@ParadaDesde, '')),
        upper(trim(coalesce(@Origen, ''))));
