-- @TieneDerecho: whether user @Usuario holds the action named @AccionDerecho
-- of the subsystem named @SubSistemaDerecho in this module (2).
SELECT EXISTS (SELECT 1 FROM Usuarios u
                 JOIN Seguridad_PermisosPersonal pp ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Modulo = 2
                 JOIN Seguridad_SubSistemas ss ON ss.Modulo = pp.Modulo AND ss.SubSistema = pp.SubSistema
                 JOIN Seguridad_Acciones a ON a.Accion = pp.Accion
                WHERE upper(u.Usuario) = upper(trim(coalesce(@Usuario, '')))
                  AND ss.Descripcion = @SubSistemaDerecho AND a.Descripcion = @AccionDerecho) AS "@TieneDerecho";
