-- CNRT_Lista_Reenviar(@ServicioId, @Usuario)
-- Sends a rejected (R) regulator list again. The list waits for the sender (P).
@include shell/_common/Usuario_Sesion.sql;
SELECT substr(trim(CNRTListaEstado), 1, 1) AS "@Estado" FROM Servicios WHERE ServicioId = @ServicioId;
SELECT 1 AS "@refuse", 'El servicio no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @ServicioId);
SELECT 2 AS "@refuse", 'El servicio no tiene lista de pasajeros CNRT' AS "@message" WHERE coalesce(@Estado, '') = '';
SELECT 3 AS "@refuse", 'Sólo puede reenviarse una lista rechazada (estado actual ' || @Estado || ')' AS "@message"
 WHERE @Estado <> 'R';
UPDATE Servicios SET CNRTListaEstado = 'P' WHERE ServicioId = @ServicioId;
INSERT INTO CNRT_ListasEstados (ServicioId, ListaNro, Estado, Fecha, Usuario, Observacion)
SELECT @ServicioId, (SELECT max(ListaNro) FROM CNRT_Listas WHERE ServicioId = @ServicioId), 'P', getdate(),
       @UsuarioSesion, 'Reenvío solicitado';
SELECT 0 AS Error, 'Se ha solicitado el reenvío de la lista de pasajeros' AS Mensaje;
