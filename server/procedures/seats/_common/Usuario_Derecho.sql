-- @Permitido: 1 when user @Usuario holds the right named @Derecho among
-- the commands of the services-on-sale board (module 2, subsystem 2), else 0.
SELECT CASE WHEN EXISTS (
           SELECT 1 FROM Usuarios u
             JOIN Seguridad_PermisosPersonal p ON p.Empresa = u.Empresa AND p.Legajo = u.Legajo
             JOIN Seguridad_Acciones a ON a.Accion = p.Accion
            WHERE u.Usuario = upper(trim(coalesce(@Usuario, ''))) AND u.Activo = 'S'
              AND p.Modulo = 2 AND p.SubSistema = 2 AND a.Descripcion = @Derecho)
       THEN 1 ELSE 0 END AS "@Permitido";
