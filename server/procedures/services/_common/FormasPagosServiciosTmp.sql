-- The session's temporary table FormasPagosServiciosTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS FormasPagosServiciosTmp (Empresa TEXT, Forma TEXT, Descuenta TEXT, Acumula TEXT);
