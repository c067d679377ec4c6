-- The answer of a confirmation or a cancellation of pre-assignment @Pre:
-- its state, the state's description and @Motivo (why nothing changed) or
-- else @Hecho (what was done); a key that names none answers empty states.
-- An open one that did not change keeps the reason as its last message.
UPDATE ServiciosPersonalPreasignado
   SET ModificacionUsuario = @Usr, ModificacionFecha = getdate(), ModificacionMensaje = @Motivo
 WHERE PreasignadoId = @Pre AND Estado = '00' AND @Motivo IS NOT NULL;
SELECT coalesce(p.Estado, '') AS "Estado::char(2)", coalesce(e.Descripcion, '') AS "EstadoDescripcion::varchar(30)",
       coalesce(@Motivo, @Hecho) AS "Mensaje::varchar(200)"
  FROM (SELECT 1) x
  LEFT JOIN PreasignacionesPersonal p ON p.PreasignadoId = @Pre
  LEFT JOIN ServiciosPersonalPreasignadoEstados e ON e.Estado = p.Estado;
