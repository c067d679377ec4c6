-- The session's temporary table ServiciosAgenciasTraficoTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosAgenciasTraficoTmp (
    Empresa TEXT NOT NULL, Servicio TEXT NOT NULL, Fecha DATETIME, Agencia TEXT NOT NULL, Usuario TEXT NOT NULL);
