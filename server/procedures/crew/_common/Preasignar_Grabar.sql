-- Pre-assigns person @Leg of company @Emp (nobody when NULL) in role @Rol
-- on stages @Desde to @Hasta of service @Dia (the whole trip when
-- @FueraLinea), recorded as the session's user @UsuarioSesion: the open
-- pre-assignments of the role that the new one covers in part or whole are
-- cancelled by it, and stay listed in PreasignacionesReemplazadas (see
-- Preasignar_Respuesta.sql).
@include crew/_common/Preasignar_Reemplazadas.sql;
UPDATE ServiciosPersonalPreasignado
   SET Estado = '02', ModificacionUsuario = @UsuarioSesion, ModificacionFecha = getdate(),
       ModificacionMensaje = 'Reemplazada por una nueva preasignación'
 WHERE Estado = '00' AND PreasignadoId IN (SELECT PreasignadoId FROM PreasignacionesReemplazadas);
INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, OrdenDesde, OrdenHasta, Estado, AltaUsuario, AltaFecha)
SELECT @Dia, @Rol, @Emp, @Leg, CASE WHEN @FueraLinea = 1 THEN NULL ELSE @Desde END,
       CASE WHEN @FueraLinea = 1 THEN NULL ELSE @Hasta END, '00', @UsuarioSesion, getdate()
 WHERE @Leg IS NOT NULL;
