-- The session's temporary table ServiciosParadasInhabTmp, made at its first
-- use: the sections of a service closed for sale that the stop-closing
-- dialog sends before it applies them over a date range.
CREATE TEMP TABLE IF NOT EXISTS ServiciosParadasInhabTmp (
    Numero INT, Empresa TEXT, Servicio TEXT, Fecha DATETIME, Origen TEXT, Destino TEXT, Usuario TEXT,
    Tiempo TEXT, Grupo TEXT, TiempoTipo TEXT, TiempoCantidad INT);
