-- The session's temporary table PromosTramosTmp, made at its first use: the
-- promoted stretches of the template being saved.
CREATE TEMP TABLE IF NOT EXISTS PromosTramosTmp (
    Empresa TEXT, Origen TEXT, Destino TEXT, Calidad TEXT, FPago TEXT,
    PromoValor MONEY, PromoTipo TEXT, IdaVueltaValor MONEY, IdaVueltaTipo TEXT, IdaVueltaSent TEXT,
    AbiertoValor MONEY, AbiertoTipo TEXT, RedondeoTipo INT, RedondeoCantidad MONEY,
    PRIMARY KEY (Empresa, Origen, Destino, Calidad, FPago));
