-- The session's temporary table ServiciosUltimaBusquedaTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosUltimaBusquedaTmp (
    ServicioId INT PRIMARY KEY, Empresa TEXT, Servicio TEXT, Fecha TEXT, Hora TEXT, Ori TEXT, Des TEXT,
    Calidad TEXT, Recorrido TEXT, Salida TEXT);
