-- One seat-stock row of a model in the session's table. Reads @Empresa,
-- @Servicio, @Agencia, @Butaca, @Usuario, @TipoStock, @ParadaDesde, @Origen.
@include planning/_common/AgenciasStockTmp.sql;
INSERT INTO AgenciasStockTmp (Empresa, Modelo, Agencia, Butaca, Usuario, TipoStock, ParadaDesde, Origen)
VALUES (codigo(@Empresa), trim(coalesce(@Servicio, '')), trim(coalesce(@Agencia, '')), trim(coalesce(@Butaca, '')),
        trim(coalesce(@Usuario, '')), upper(trim(coalesce(@TipoStock, ''))), trim(coalesce(@ParadaDesde, '')),
        upper(trim(coalesce(@Origen, ''))));
