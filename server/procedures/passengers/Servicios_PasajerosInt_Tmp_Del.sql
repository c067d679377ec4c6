-- Servicios_PasajerosInt_Tmp_Del(@Vacio, @Lote)
-- Empties the session's passenger rows.
@include passengers/_comun/PasajerosIntTmp.sql;
DELETE FROM PasajerosIntTmp;
