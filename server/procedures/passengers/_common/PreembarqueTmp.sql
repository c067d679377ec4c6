-- The session's temporary table PreembarqueTmp (the passengers being
-- pre-boarded: by identity, or by company, service, departure, ticket and
-- name when the passenger has none yet), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS PreembarqueTmp (Operacion TEXT, Usuario TEXT, Identidad TEXT, Empresa TEXT, Servicio TEXT,
                                                Fecha DATETIME, Boleto TEXT, Nombre TEXT);
