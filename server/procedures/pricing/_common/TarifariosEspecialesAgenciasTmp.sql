-- The session's temporary table TarifariosEspecialesAgenciasTmp (agencies to
-- add, "A", or take away, "B", from an active promotion), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS TarifariosEspecialesAgenciasTmp (TarifarioId INT NOT NULL, Agencia TEXT NOT NULL, Accion TEXT NOT NULL);
