-- Leaves in ServiciosBloqueos the locks that still stand: the locks of a
-- session that has ended or whose program no longer runs go, and so does
-- every lock taken more than twelve hours ago (the last resort, for a session
-- another machine runs, which cannot be looked at). Ended sessions are
-- forgotten. Reads and sets no variable.
DELETE FROM ServiciosBloqueos
 WHERE Alta < datetime(getdate(), '-12 hours')
    OR Sesion IN (SELECT Sesion FROM ServidorSesiones WHERE Fin IS NOT NULL OR NOT sesion_viva(Sesion, Dueno));
DELETE FROM ServidorSesiones WHERE Fin IS NOT NULL OR NOT sesion_viva(Sesion, Dueno);
