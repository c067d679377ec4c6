-- @TieneDerecho: whether the session's user (@UsuarioSesion, set by
-- shell/_common/Usuario_Sesion.sql, which the procedure includes first)
-- holds the action named @AccionDerecho of the subsystem named
-- @SubSistemaDerecho in this module (2) and is still active.
SELECT EXISTS (SELECT 1 FROM Usuarios u
                 JOIN Seguridad_PermisosPersonal pp ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Modulo = 2
                 JOIN Seguridad_SubSistemas ss ON ss.Modulo = pp.Modulo AND ss.SubSistema = pp.SubSistema
                 JOIN Seguridad_Acciones a ON a.Accion = pp.Accion
                WHERE u.Usuario = @UsuarioSesion AND u.Activo = 'S'
                  AND ss.Descripcion = @SubSistemaDerecho AND a.Descripcion = @AccionDerecho) AS "@TieneDerecho";
