-- Recorridos_Items_Tmp_Limpia()
-- Empties the session's temporary journey points.
@include planning/_comun/RecorridosItemsTmp.sql;
DELETE FROM RecorridosItemsTmp;
