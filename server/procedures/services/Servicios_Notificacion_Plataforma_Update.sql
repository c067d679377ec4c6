-- Servicios_Notificacion_Plataforma_Update(@Empresa, @Servicio, @Fecha, @Solicitante, @NroOrden, @Notificado, @FechaPedido, @Usuario)
-- Changes the platform notice of a service (at every agency that requested
-- it) and whether it was given ("1" or "0"); the service is marked notified
-- while any notice of it was given or the terminal told its entry or exit.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/NotificacionPedido_Servicio.sql;
@include services/_common/NotificacionPedido_Fecha.sql;
SELECT 'El servicio no tiene notificación a la plataforma' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosNotificacionPedidos WHERE ServicioId = @Id);
UPDATE ServiciosNotificacionPedidos
   SET Solicitante = coalesce(@Solicitante, ''), NroOrden = coalesce(@NroOrden, ''), FechaPedido = @Pedido,
       Notificado = CASE WHEN trim(coalesce(@Notificado, '')) = '1' THEN 1 ELSE 0 END,
       ModifUsuario = @UsuarioSesion, ModifFecha = getdate()
 WHERE ServicioId = @Id;
UPDATE Servicios
   SET Notificado = CASE WHEN EXISTS (SELECT 1 FROM ServiciosNotificacionPedidos n WHERE n.ServicioId = @Id AND n.Notificado = 1)
                           OR EXISTS (SELECT 1 FROM ServiciosNotificacionesPlataforma p WHERE p.ServicioId = @Id)
                         THEN 1 ELSE 0 END
 WHERE ServicioId = @Id;
