-- Fails when a person put on service @Id (@Leg1 of company @Emp1, and @Leg2
-- of @Emp2; a NULL legajo is nobody) is on another service that overlaps it
-- and user @Usuario may not assign overlapping services.
SELECT Fecha AS "@Sal", coalesce(Llegada, Fecha) AS "@Lle" FROM Servicios WHERE ServicioId = @Id;
SELECT 'No posee los permisos suficientes para asignar personal con servicios superpuestos' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM PersonalServicios ps
                WHERE ((ps.Legajo = @Leg1 AND ps.Empresa = @Emp1) OR (ps.Legajo = @Leg2 AND ps.Empresa = @Emp2))
                  AND ps.ServicioId <> @Id AND ps.Fecha < @Lle AND ps.Llegada > @Sal)
   AND NOT EXISTS (SELECT 1 FROM Usuarios u JOIN PersonalPermisosAsignacion pp
                     ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Permiso = 'Solapado'
                    WHERE upper(u.Usuario) = upper(trim(coalesce(@Usuario, ''))));
