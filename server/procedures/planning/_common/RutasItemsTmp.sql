-- The session's temporary table RutasItemsTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS RutasItemsTmp (Empresa TEXT, Ruta TEXT, Orden INT, Parada TEXT, Distancia REAL);
