-- Servicios_Notificacion_Plataforma_Insert(@Empresa, @Servicio, @Fecha, @Solicitante, @NroOrden, @FechaPedido, @Usuario, @Agencia)
-- Records the platform notice an agency requests for a service, not yet
-- given. The request day comes month first ('m/d/yyyy'); '01/01/1900' or
-- an empty text is no day.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/NotificacionPedido_Servicio.sql;
@include services/_common/NotificacionPedido_Fecha.sql;
SELECT 'Ya existe la notificación del servicio para la agencia' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM ServiciosNotificacionPedidos WHERE ServicioId = @Id AND Agencia = codigo(@Agencia));
INSERT INTO ServiciosNotificacionPedidos (ServicioId, Agencia, Solicitante, NroOrden, FechaPedido, Notificado, AltaUsuario, AltaFecha)
VALUES (@Id, codigo(@Agencia), coalesce(@Solicitante, ''), coalesce(@NroOrden, ''), @Pedido, 0,
        @UsuarioSesion, getdate());
