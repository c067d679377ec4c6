-- The session's temporary table ServiciosUltimaBusquedaTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosUltimaBusquedaTmp (
    ServicioId INT PRIMARY KEY, Empresa TEXT, Servicio TEXT, Fecha VARCHAR(10), Hora VARCHAR(5), Ori TEXT, Des TEXT,
    Calidad TEXT, Recorrido TEXT, Salida DATETIME);
