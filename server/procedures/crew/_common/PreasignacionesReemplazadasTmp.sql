-- The session's temporary table PreasignacionesReemplazadas, made at its
-- first use and emptied: the open pre-assignments a call's new ones replace.
CREATE TEMP TABLE IF NOT EXISTS PreasignacionesReemplazadas (PreasignadoId INTEGER PRIMARY KEY, Propia INT NOT NULL);
DELETE FROM PreasignacionesReemplazadas;
