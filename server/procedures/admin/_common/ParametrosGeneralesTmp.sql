-- The session's list of general parameters being saved.
CREATE TEMP TABLE IF NOT EXISTS ParametrosGeneralesTmp (
    Empresa TEXT, Categoria TEXT, Parametro TEXT, Nombre TEXT,
    ValorReal REAL, ValorInt INT, ValorDate DATETIME, ValorChar TEXT,
    PRIMARY KEY (Empresa, Categoria, Parametro));
