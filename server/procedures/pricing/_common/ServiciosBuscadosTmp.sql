-- The session's temporary table ServiciosBuscadosTmp (the services of a board
-- search with their ends), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosBuscadosTmp (
    ServicioId INT PRIMARY KEY, Empresa TEXT, Servicio TEXT, Fecha DATETIME, Ori TEXT, Des TEXT);
