-- The session's temporary table PromosTramosTmp, made at its first use: the
-- promoted stretches of the template being saved.
CREATE TEMP TABLE IF NOT EXISTS PromosTramosTmp (
    Empresa TEXT, Origen TEXT, Destino TEXT, Calidad TEXT, FPago TEXT,
    PromoValor REAL, PromoTipo TEXT, IdaVueltaValor REAL, IdaVueltaTipo TEXT, IdaVueltaSent TEXT,
    AbiertoValor REAL, AbiertoTipo TEXT, RedondeoTipo INT, RedondeoCantidad REAL,
    PRIMARY KEY (Empresa, Origen, Destino, Calidad, FPago));
