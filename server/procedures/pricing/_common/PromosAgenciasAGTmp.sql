-- The session's temporary table PromosAgenciasAGTmp, made at its first use:
-- the agencies chosen in the agency dialog.
CREATE TEMP TABLE IF NOT EXISTS PromosAgenciasAGTmp (Empresa TEXT, Agencia TEXT, PRIMARY KEY (Empresa, Agencia));
