-- CNRT_Lista_Rectificar(@ServicioId, @Usuario)
-- Asks for the sent regulator list to be rectified: a list accepted (A),
-- in transit (T), whose update was rejected (H), rectified with errors (S)
-- or sent with differences (D). The list waits for the sender (P).
@include shell/_common/Usuario_Sesion.sql;
SELECT substr(trim(CNRTListaEstado), 1, 1) AS "@Estado" FROM Servicios WHERE ServicioId = @ServicioId;
SELECT 1 AS "@refuse", 'El servicio no existe' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @ServicioId);
SELECT 2 AS "@refuse", 'El servicio no tiene lista de pasajeros CNRT' AS "@message" WHERE coalesce(@Estado, '') = '';
SELECT 3 AS "@refuse", 'La lista de pasajeros no puede rectificarse en su estado actual (' || @Estado || ')' AS "@message"
 WHERE @Estado NOT IN ('A', 'H', 'T', 'D', 'S');
UPDATE Servicios SET CNRTListaEstado = 'P' WHERE ServicioId = @ServicioId;
INSERT INTO CNRT_ListasEstados (ServicioId, ListaNro, Estado, Fecha, Usuario, Observacion)
SELECT @ServicioId, (SELECT max(ListaNro) FROM CNRT_Listas WHERE ServicioId = @ServicioId), 'P', getdate(),
       @UsuarioSesion, 'Rectificación solicitada';
SELECT 0 AS Error, 'Se ha solicitado la rectificación de la lista de pasajeros' AS Mensaje;
