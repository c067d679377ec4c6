-- Servicios_Info_Plantilla_Caract_Tmp_Baja()
-- Empties the session's temporary template rows.
@include planning/_comun/InfoPlantillaCaractTmp.sql;
DELETE FROM InfoPlantillaCaractTmp;
