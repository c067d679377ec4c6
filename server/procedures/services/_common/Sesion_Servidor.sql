-- @Sesion: this connection's own code, which the service locks
-- (ServiciosBloqueos) are held by. The connection is entered among the
-- server's sessions with the program it runs in, so that its locks stand
-- only while both live (services/_common/Bloqueos_Vigentes.sql).
INSERT OR IGNORE INTO ServidorSesiones (Sesion, Dueno, Alta) VALUES (sesion(), sesion_dueno(), getdate());
SELECT sesion() AS "@Sesion";
