-- Stock_Tmp_Baja()
-- Clears the session's staged stock seats.
CREATE TEMP TABLE IF NOT EXISTS StockTmp (Empresa TEXT, Servicio TEXT, Fecha TEXT, Origen TEXT, Destino TEXT, Asiento TEXT,
                                          Agencia TEXT, Comentario TEXT, TipoStock TEXT);
DELETE FROM StockTmp;
