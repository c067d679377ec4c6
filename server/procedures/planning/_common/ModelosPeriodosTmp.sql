-- The session's temporary table ModelosPeriodosTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ModelosPeriodosTmp (
    Empresa TEXT NOT NULL, Modelo TEXT NOT NULL, Anio INT NOT NULL,
    Mes01 TEXT, Mes02 TEXT, Mes03 TEXT, Mes04 TEXT, Mes05 TEXT, Mes06 TEXT,
    Mes07 TEXT, Mes08 TEXT, Mes09 TEXT, Mes10 TEXT, Mes11 TEXT, Mes12 TEXT);
