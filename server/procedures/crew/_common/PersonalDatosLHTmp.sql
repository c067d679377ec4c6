-- The session's temporary table PersonalDatosLHTmp, made at its first use:
-- the compensatory days off of a month calendar's batch.
CREATE TEMP TABLE IF NOT EXISTS PersonalDatosLHTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT NOT NULL, Legajo TEXT NOT NULL, Mes TEXT NOT NULL, Anio TEXT NOT NULL,
    Francos TEXT NOT NULL);
