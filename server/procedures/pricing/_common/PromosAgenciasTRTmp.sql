-- The session's temporary table PromosAgenciasTRTmp, made at its first use:
-- the stretches the agency dialog's agencies are for.
CREATE TEMP TABLE IF NOT EXISTS PromosAgenciasTRTmp (
    Empresa TEXT, Origen TEXT, Destino TEXT, Calidad TEXT, FPago TEXT,
    PRIMARY KEY (Empresa, Origen, Destino, Calidad, FPago));
