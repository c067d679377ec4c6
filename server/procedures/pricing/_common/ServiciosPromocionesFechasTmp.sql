-- The session's temporary table ServiciosPromocionesFechasTmp (the days chosen
-- on the sale calendar of a service), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosPromocionesFechasTmp (Empresa TEXT NOT NULL, Servicio TEXT NOT NULL, Fecha DATETIME NOT NULL);
