-- Servicios_FueraLinea_Items_TmpDel()
-- Empties the session's temporary item rows.
@include passengers/_common/FueraLineaItemsTmp.sql;
DELETE FROM FueraLineaItemsTmp;
