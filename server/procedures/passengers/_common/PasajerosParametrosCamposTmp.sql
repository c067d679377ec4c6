-- The session's temporary table PasajerosParametrosCamposTmp, made at its
-- first use: the field rules a rules save sends, as sent.
CREATE TEMP TABLE IF NOT EXISTS PasajerosParametrosCamposTmp (
    Renglon INTEGER PRIMARY KEY, ModeloId TEXT, ObligatorioVenta TEXT, ObligatorioReserva TEXT, Formato TEXT,
    Mayusculas TEXT);
