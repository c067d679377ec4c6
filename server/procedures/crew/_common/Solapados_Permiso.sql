-- Fails when a person put on stages @Desde to @Hasta of service @Id (@Leg1
-- of company @Emp1, and @Leg2 of @Emp2; a NULL legajo is nobody; NULL
-- stages are the whole service) is on another service at that time and
-- the session's user (@UsuarioSesion) may not assign overlapping services.
@include crew/_common/Tramos_Horario.sql;
SELECT 'No posee los permisos suficientes para asignar personal con servicios superpuestos' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM PersonalServicios ps
                WHERE ((ps.Legajo = @Leg1 AND ps.Empresa = @Emp1) OR (ps.Legajo = @Leg2 AND ps.Empresa = @Emp2))
                  AND ps.ServicioId <> @Id AND ps.Fecha < @Lle AND ps.Llegada > @Sal)
   AND NOT EXISTS (SELECT 1 FROM Usuarios u JOIN PersonalPermisosAsignacion pp
                     ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Permiso = 'Solapado'
                    WHERE u.Usuario = @UsuarioSesion);
