-- Servicios_Revoleo_Tmp_Del()
-- Empties the session's rows of the seat-move batch.
@include seats/_comun/RevoleoTmp.sql;
DELETE FROM RevoleoTmp;
