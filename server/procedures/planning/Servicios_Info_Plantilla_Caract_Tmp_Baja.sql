-- Servicios_Info_Plantilla_Caract_Tmp_Baja()
-- Empties the session's temporary template rows.
CREATE TEMP TABLE IF NOT EXISTS InfoPlantillaCaractTmp (Empresa TEXT, Codigo TEXT, Caracteristica TEXT);
DELETE FROM InfoPlantillaCaractTmp;
