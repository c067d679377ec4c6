-- @Permitido: 1 when user @Usuario holds the action named @Derecho of the
-- reimbursement windows (module 2, subsystem "Reintegros"), else 0.
SELECT CASE WHEN EXISTS (
           SELECT 1 FROM Usuarios u
             JOIN Seguridad_PermisosPersonal p ON p.Empresa = u.Empresa AND p.Legajo = u.Legajo
             JOIN Seguridad_Acciones a ON a.Accion = p.Accion
             JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
            WHERE u.Usuario = upper(trim(coalesce(@Usuario, ''))) AND u.Activo = 'S'
              AND p.Modulo = 2 AND s.Descripcion = 'Reintegros' AND a.Descripcion = @Derecho)
       THEN 1 ELSE 0 END AS "@Permitido";
