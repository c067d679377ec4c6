-- Refuses the text (a driver error that names the right) unless the user the
-- session logged in as holds the board's right named @Derecho (module 2,
-- "Servicios en Venta"). The user a call names is not trusted for it.
@include shell/_common/SesionUsuario.sql;
SELECT 'No tiene permiso para ' || @Accion || ' (' || @Derecho || ')' AS "@raiserror"
 WHERE NOT EXISTS (
           SELECT 1 FROM SesionUsuario u
             JOIN Usuarios us ON us.Usuario = u.Usuario AND us.Activo = 'S'
             JOIN Seguridad_PermisosPersonal p ON p.Empresa = u.Empresa AND p.Legajo = u.Legajo AND p.Modulo = 2
             JOIN Seguridad_Acciones a ON a.Accion = p.Accion
             JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
            WHERE s.Descripcion = 'Servicios en Venta' AND a.Descripcion = @Derecho);
