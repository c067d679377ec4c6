-- Agencias_Stock_Tmp_Alta4(@Empresa, @Servicio, @Agencia, @Butaca, @Usuario, @TipoStock, @ParadaDesde, @Origen = '')
-- One agency seat-stock row of a model: the seat held for the agency, its
-- stock type (T whole service, A from the agency's stop, P from the stop
-- given) and its origin mark ('V' a pre-link's seats, '' fixed seats).
@include planning/_common/Agencias_Stock_Fila.sql;
