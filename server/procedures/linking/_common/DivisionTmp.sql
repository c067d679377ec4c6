-- The session's table DivisionTmp (Servicio, Butaca), made at its first use
-- and emptied: the seats each service of a pre-link gives the other.
CREATE TEMP TABLE IF NOT EXISTS DivisionTmp (Servicio INT, Butaca INT);
DELETE FROM DivisionTmp;
