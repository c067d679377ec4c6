-- The session's temporary table StockTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS StockTmp (Empresa TEXT, Servicio TEXT, Fecha DATETIME, Origen TEXT, Destino TEXT, Asiento TEXT,
                                          Agencia TEXT, Comentario TEXT, TipoStock TEXT);
