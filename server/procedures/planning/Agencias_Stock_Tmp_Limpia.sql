-- Agencias_Stock_Tmp_Limpia()
-- Empties the session's agency seat-stock rows.
@include planning/_common/AgenciasStockTmp.sql;
DELETE FROM AgenciasStockTmp;
