-- The session's temporary table RecorridosBusquedaTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS RecorridosBusquedaTmp (Empresa TEXT, Recorrido INT);
