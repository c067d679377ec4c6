-- The session's temporary table PreembarqueTmp (the passengers being
-- pre-boarded), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS PreembarqueTmp (Operacion TEXT, Usuario TEXT, Identidad TEXT);
