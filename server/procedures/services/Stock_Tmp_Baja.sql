-- Stock_Tmp_Baja()
-- Clears the session's staged stock seats.
@include services/_common/StockTmp.sql;
DELETE FROM StockTmp;
