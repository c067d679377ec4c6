-- The session's temporary tables ModelosAgenciasTraficoTmp (the rows of a
-- save) and ModeloAgenciasTraficoListado (the model the session listed last),
-- made at their first use.
CREATE TEMP TABLE IF NOT EXISTS ModelosAgenciasTraficoTmp (
    Empresa TEXT NOT NULL, Modelo TEXT NOT NULL, Agencia TEXT NOT NULL, Usuario TEXT NOT NULL);
CREATE TEMP TABLE IF NOT EXISTS ModeloAgenciasTraficoListado (Empresa TEXT NOT NULL, Modelo TEXT NOT NULL);
