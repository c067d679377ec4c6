-- Reads pre-assignment @PreasignadoId (a whole number) for a confirmation
-- or a cancellation by the session's user (@UsuarioSesion): @Pre its key, @Actual its state as the
-- windows see it ('' when there is none), @Id its service, @Rol, @Emp,
-- @Leg, @Desde and @Hasta its role, person and stages; @Motivo why it
-- cannot change any more (NULL while it is open). An open one whose
-- service has left is stored as lapsed.
SELECT CAST(@PreasignadoId AS INT) AS "@Pre", @UsuarioSesion AS "@Usr";
SELECT coalesce((SELECT Estado FROM PreasignacionesPersonal WHERE PreasignadoId = @Pre), '') AS "@Actual";
SELECT ServicioId AS "@Id", Rol AS "@Rol", Empresa AS "@Emp", Legajo AS "@Leg", OrdenDesde AS "@Desde", OrdenHasta AS "@Hasta"
  FROM ServiciosPersonalPreasignado WHERE PreasignadoId = @Pre;
SELECT CASE @Actual WHEN '' THEN 'La preasignación no existe'
                    WHEN '01' THEN 'La preasignación ya está confirmada'
                    WHEN '02' THEN 'La preasignación ya está cancelada'
                    WHEN '03' THEN 'El servicio salió sin confirmar la preasignación' END AS "@Motivo";
UPDATE ServiciosPersonalPreasignado
   SET Estado = '03', ModificacionUsuario = @Usr, ModificacionFecha = getdate(), ModificacionMensaje = @Motivo
 WHERE PreasignadoId = @Pre AND Estado = '00' AND @Actual = '03';
