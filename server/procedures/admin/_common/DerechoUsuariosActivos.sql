-- Refuses the text unless the session's user holds the right over the
-- active users report. Needs SesionUsuario.
SELECT 'No tiene permiso para consultar los usuarios activos' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM SesionUsuario u
                     JOIN Seguridad_PermisosPersonal pp ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Modulo = 2
                     JOIN Seguridad_SubSistemas ss ON ss.Modulo = pp.Modulo AND ss.SubSistema = pp.SubSistema
                     JOIN Seguridad_Acciones a ON a.Accion = pp.Accion
                    WHERE ss.Descripcion = 'Informes' AND a.Descripcion = 'Informe de Usuarios Activos');
