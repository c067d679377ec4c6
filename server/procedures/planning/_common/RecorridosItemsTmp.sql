-- The session's temporary table RecorridosItemsTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS RecorridosItemsTmp (Orden INT, Parada TEXT, Tiempo INT, Kms REAL, Espera INT);
