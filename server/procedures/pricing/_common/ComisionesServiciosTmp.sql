-- The session's temporary table ComisionesServiciosTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ComisionesServiciosTmp (
    Empresa CHAR(3) NOT NULL, Agencia CHAR(6) NOT NULL, Servicio CHAR(4) NOT NULL, Fecha DATETIME NOT NULL,
    ValorAnt INT NOT NULL, Valor INT NOT NULL, Usuario TEXT NOT NULL);
