-- The session's temporary table PromosServiciosTmp, made at its first use:
-- the services the template being edited applies to, as its last search
-- (or its loading) found them.
CREATE TEMP TABLE IF NOT EXISTS PromosServiciosTmp (ServicioId INT PRIMARY KEY);
