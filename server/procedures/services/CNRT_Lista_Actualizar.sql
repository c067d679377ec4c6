-- CNRT_Lista_Actualizar(@ServicioId, @Usuario)
-- Asks for the service's regulator list to be sent again with its current
-- passengers: only a list accepted (A), in transit (T) or whose update was
-- rejected (H). The list waits for the sender (P).
@include shell/_common/Usuario_Sesion.sql;
SELECT substr(trim(CNRTListaEstado), 1, 1) AS "@Estado" FROM Servicios WHERE ServicioId = @ServicioId;
SELECT 1 AS "@refuse", 'El servicio no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @ServicioId);
SELECT 2 AS "@refuse", 'El servicio no tiene lista de pasajeros CNRT' AS "@message" WHERE coalesce(@Estado, '') = '';
SELECT 3 AS "@refuse", 'La lista de pasajeros no puede actualizarse en su estado actual (' || @Estado || ')' AS "@message"
 WHERE @Estado NOT IN ('A', 'H', 'T');
UPDATE Servicios SET CNRTListaEstado = 'P' WHERE ServicioId = @ServicioId;
INSERT INTO CNRT_ListasEstados (ServicioId, ListaNro, Estado, Fecha, Usuario, Observacion)
SELECT @ServicioId, (SELECT max(ListaNro) FROM CNRT_Listas WHERE ServicioId = @ServicioId), 'P', getdate(),
       @UsuarioSesion, 'Actualización solicitada';
SELECT 0 AS Error, 'Se ha solicitado la actualización de la lista de pasajeros' AS Mensaje;
