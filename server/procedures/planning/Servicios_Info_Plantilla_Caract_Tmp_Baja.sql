-- Servicios_Info_Plantilla_Caract_Tmp_Baja()
-- Empties the session's temporary template rows.
@include planning/_common/InfoPlantillaCaractTmp.sql;
DELETE FROM InfoPlantillaCaractTmp;
