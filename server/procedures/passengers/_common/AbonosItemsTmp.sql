-- The session's temporary table AbonosItemsTmp, made at its first use: the
-- pass coupons a boarding save records.
CREATE TEMP TABLE IF NOT EXISTS AbonosItemsTmp (
    Renglon INTEGER PRIMARY KEY, Abono INT, Empresa TEXT, Cupon INT, Butaca INT, Calidad TEXT, Agencia TEXT,
    AgenciaTerminal TEXT);
