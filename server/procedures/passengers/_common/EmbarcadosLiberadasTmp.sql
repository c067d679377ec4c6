-- The session's temporary table EmbarcadosLiberadasTmp, made at its first
-- use: the seats a boarding save releases, each over its stretch (stop orders).
CREATE TEMP TABLE IF NOT EXISTS EmbarcadosLiberadasTmp (
    ServicioId INT, Butaca INT, Desde INT, Hasta INT, Empresa TEXT, Boleto INT);
