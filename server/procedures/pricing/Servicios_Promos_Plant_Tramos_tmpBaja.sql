-- Servicios_Promos_Plant_Tramos_tmpBaja()
-- Clears the session's promoted stretches of the template being saved.
@include pricing/_common/PromosTramosTmp.sql;
DELETE FROM PromosTramosTmp;
