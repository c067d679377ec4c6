-- The session's temporary table ModelosParadasInhabTmp: the closed sections
-- of a model a save sends before the call that applies them, in the order
-- sent. Reads and sets nothing.
CREATE TEMP TABLE IF NOT EXISTS ModelosParadasInhabTmp (
    Orden INTEGER PRIMARY KEY, Empresa TEXT, Modelo TEXT, Origen TEXT, Destino TEXT, Usuario TEXT,
    HorasAntes TEXT, Grupo TEXT, TiempoTipo TEXT, TiempoCantidad TEXT);
