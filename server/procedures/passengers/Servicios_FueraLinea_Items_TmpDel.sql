-- Servicios_FueraLinea_Items_TmpDel()
-- Empties the session's temporary item rows.
@include passengers/_comun/FueraLineaItemsTmp.sql;
DELETE FROM FueraLineaItemsTmp;
