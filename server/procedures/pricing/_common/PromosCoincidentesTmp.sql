-- The session's temporary table PromosCoincidentesTmp, made at its first
-- use: the active templates that overlap the one being searched or saved.
CREATE TEMP TABLE IF NOT EXISTS PromosCoincidentesTmp (Numero INT PRIMARY KEY, Servicios INT);
