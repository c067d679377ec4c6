-- The session's temporary table FpagoDtoServiciosTmp (the services a payment-form
-- and discount save changes), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS FpagoDtoServiciosTmp (ServicioId INT PRIMARY KEY);
