-- The session's temporary table DescuentosServiciosTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS DescuentosServiciosTmp (Empresa TEXT NOT NULL, Tipo TEXT NOT NULL);
