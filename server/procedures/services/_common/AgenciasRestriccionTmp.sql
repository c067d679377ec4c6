-- The session's temporary table AgenciasRestriccionTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS AgenciasRestriccionTmp (Empresa CHAR(3) NOT NULL, Agencia CHAR(6) NOT NULL, Restringir INT NOT NULL);
