-- The session's temporary table SalidasInhabTmp, made at its first use:
-- the departures a stop-closing save applies to, and the sections they
-- had closed before it.
CREATE TEMP TABLE IF NOT EXISTS SalidasInhabTmp (ServicioId INT PRIMARY KEY, Recorrido INT);
CREATE TEMP TABLE IF NOT EXISTS CombinacionesInhabAntesTmp (
    ServicioId INT, ParadaOrigen INT, ParadaDestino INT, Grupo TEXT, TiempoCantidad INT, TiempoTipo TEXT);
