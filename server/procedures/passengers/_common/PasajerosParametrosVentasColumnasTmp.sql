-- The session's temporary table PasajerosParametrosVentasColumnasTmp, made at
-- its first use: the sale columns a rules save sends, as sent.
CREATE TEMP TABLE IF NOT EXISTS PasajerosParametrosVentasColumnasTmp (
    Renglon INTEGER PRIMARY KEY, ModeloId TEXT, Visible TEXT, Orden TEXT);
