-- The session's temporary table EmbarcadosParametrosTmp, made at its first
-- use: the columns of the boarding list a company's configuration save sends.
CREATE TEMP TABLE IF NOT EXISTS EmbarcadosParametrosTmp (
    Renglon INTEGER PRIMARY KEY, Columna TEXT, Orden INT, Visible INT, Opcional INT);
