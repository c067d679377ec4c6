-- The session's temporary table ComisionesCambiadasTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ComisionesCambiadasTmp (Agencia CHAR(6) PRIMARY KEY, ValorAnt INT, Valor INT);
