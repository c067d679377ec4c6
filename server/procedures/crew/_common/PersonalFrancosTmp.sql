-- The session's temporary table PersonalFrancosTmp, made at its first use:
-- the day states of a month calendar's batch.
CREATE TEMP TABLE IF NOT EXISTS PersonalFrancosTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT NOT NULL, Legajo TEXT NOT NULL, Fecha DATE, Estado TEXT NOT NULL,
    EmpresaLegajo TEXT NOT NULL);
