-- Before a bus is put on service @ServicioId (@Servicio its code): an error
-- while another connection holds a lock on it that still stands, and
-- return 1, doing nothing, when this connection's (@Sesion) assignment lock
-- on it is more than 30 minutes old.
@include services/_common/Bloqueos_Vigentes.sql;
SELECT 'El servicio ' || trim(@Servicio) || ' está bloqueado por otro usuario' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion <> @Sesion);
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ServiciosBloqueos
                WHERE ServicioId = @ServicioId AND Sesion = @Sesion AND Operacion = 'ASI'
                  AND Alta < datetime(getdate(), '-30 minutes'));
