-- The session's temporary table InfoPlantillaCaractTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS InfoPlantillaCaractTmp (Empresa TEXT, Codigo TEXT, Caracteristica TEXT);
