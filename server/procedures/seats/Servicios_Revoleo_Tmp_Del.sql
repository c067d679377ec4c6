-- Servicios_Revoleo_Tmp_Del()
-- Empties the session's seat-move rows.
@include seats/_common/ServiciosRevoleoTmp.sql;
DELETE FROM ServiciosRevoleoTmp;
