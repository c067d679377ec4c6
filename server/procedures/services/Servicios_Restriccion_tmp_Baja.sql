-- Servicios_Restriccion_tmp_Baja()
-- Clears the session's changed service percentages before a save.
@include services/_common/ServiciosRestriccionTmp.sql;
DELETE FROM ServiciosRestriccionTmp;
