-- Rutas_Items_Tmp_Limpia()
-- Empties the session's temporary route rows.
@include planning/_common/RutasItemsTmp.sql;
DELETE FROM RutasItemsTmp;
