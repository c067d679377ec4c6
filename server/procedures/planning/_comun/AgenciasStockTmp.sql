-- The session's temporary table of agency seat-stock rows AgenciasStockTmp,
-- made at its first use: one row per seat a model holds for an agency, as a
-- save batch sends them before the procedure that applies them.
CREATE TEMP TABLE IF NOT EXISTS AgenciasStockTmp (Empresa TEXT, Modelo TEXT, Agencia TEXT, Butaca INT, Usuario TEXT,
                                                  Tipo TEXT, ParadaDesde TEXT, TipoStock TEXT);
