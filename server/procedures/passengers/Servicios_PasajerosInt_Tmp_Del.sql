-- Servicios_PasajerosInt_Tmp_Del(@Vacio, @Lote)
-- Empties the session's passenger rows.
@include passengers/_common/PasajerosIntTmp.sql;
DELETE FROM PasajerosIntTmp;
