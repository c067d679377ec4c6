-- Servicios_Revoleo_Tmp_Del()
-- Empties the session's seat-move rows.
@include seats/_comun/ServiciosRevoleoTmp.sql;
DELETE FROM ServiciosRevoleoTmp;
