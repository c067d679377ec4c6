-- This connection (@Sesion) takes, or takes again, the lock of operation
-- @Operacion on service @ServicioId for the session's user, and returns 0.
INSERT OR REPLACE INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta)
VALUES (@ServicioId, upper(trim(@Operacion)), @UsuarioSesion, @Sesion, getdate());
SELECT 0 AS "@return";
