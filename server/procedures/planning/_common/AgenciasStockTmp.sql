-- The session's temporary table AgenciasStockTmp: the agency seat-stock rows
-- a screen sends before the procedure that applies them, in the order sent.
-- Reads and sets nothing.
CREATE TEMP TABLE IF NOT EXISTS AgenciasStockTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT, Modelo TEXT, Agencia TEXT, Butaca TEXT, Usuario TEXT,
    TipoStock TEXT, ParadaDesde TEXT, Origen TEXT);
