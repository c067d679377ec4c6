-- The session's temporary table PromosAgenciasTramosTmp, made at its first
-- use: the agencies of each stretch of the template being edited, as loaded
-- and as the agency dialog changed them; the save stores them.
CREATE TEMP TABLE IF NOT EXISTS PromosAgenciasTramosTmp (
    Empresa TEXT, Origen TEXT, Destino TEXT, Calidad TEXT, FPago TEXT, Agencia TEXT,
    PRIMARY KEY (Empresa, Origen, Destino, Calidad, FPago, Agencia));
