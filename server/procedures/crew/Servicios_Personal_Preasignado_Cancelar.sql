-- Servicios_Personal_Preasignado_Cancelar(@PreasignadoId, @Usuario)
-- Cancels an open crew pre-assignment. Answers its state, the state's
-- description and a message; a final one is left as it is.
@include shell/_common/Usuario_Sesion.sql;
@include crew/_common/Preasignado_Leer.sql;
SELECT 'Preasignación cancelada' AS "@Hecho";
UPDATE ServiciosPersonalPreasignado
   SET Estado = '02', ModificacionUsuario = @Usr, ModificacionFecha = getdate(), ModificacionMensaje = @Hecho
 WHERE PreasignadoId = @Pre AND Estado = '00' AND @Motivo IS NULL;
@include crew/_common/Preasignado_Respuesta.sql;
