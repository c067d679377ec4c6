-- The session's temporary table AgenciasGruposItemsTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS AgenciasGruposItemsTmp (Agencia TEXT PRIMARY KEY);
