-- Before a bus is put on service @ServicioId (@Servicio its code): an error
-- while another connection holds a lock on it (of the last 12 hours), and
-- return 1, doing nothing, when this connection's (@Sesion) assignment lock
-- on it is more than 30 minutes old.
SELECT 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion AND Alta >= datetime(getdate(), '-12 hours'));
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion = @Sesion AND Operacion = 'ASI'
                  AND Alta < datetime(getdate(), '-30 minutes'));
