-- Recorridos_Items_Tmp_Limpia()
-- Empties the session's temporary journey points.
@include planning/_common/RecorridosItemsTmp.sql;
DELETE FROM RecorridosItemsTmp;
