-- Servicios_Personal_AsignarPar_FueraLinea(@EmpresaServicio, @Servicio, @Fecha, @Empresa1, @Legajo1, @Empresa2, @Legajo2, @Usuario)
-- Puts a fixed pair into the driver roles of a whole off-line trip; the
-- second driver may be missing. Every refusal is an error.
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa1, '')), 1, 3)) AS "@Emp1",
       CAST(trim(coalesce(@Legajo1, '')) AS INT) AS "@Leg1",
       upper(substr(trim(coalesce(@Empresa2, '')), 1, 3)) AS "@Emp2",
       CASE WHEN trim(coalesce(@Legajo2, '')) = '' THEN NULL ELSE CAST(trim(@Legajo2) AS INT) END AS "@Leg2";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND (strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
                         OR (strftime('%H:%M', fecha(@Fecha)) = '00:00' AND date(Fecha) = date(fecha(@Fecha))))
                  ORDER BY Fecha LIMIT 1), 0) AS "@Id";
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
SELECT 'El legajo ' || coalesce(x.Legajo, '') || ' no es un conductor activo de la empresa ' || coalesce(x.Empresa, '') AS "@raiserror"
  FROM (SELECT @Emp1 AS Empresa, @Leg1 AS Legajo UNION ALL SELECT @Emp2, @Leg2 WHERE @Leg2 IS NOT NULL) x
 WHERE NOT EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = x.Legajo AND p.Empresa = x.Empresa AND p.Activo = 'S'
                      AND p.Funcion = 'Conductor')
 LIMIT 1;
SELECT 'Los dos conductores de la pareja son la misma persona' AS "@raiserror" WHERE @Emp1 = @Emp2 AND @Leg1 = @Leg2;
SELECT Fecha AS "@Sal", coalesce(Llegada, Fecha) AS "@Lle" FROM Servicios WHERE ServicioId = @Id;
SELECT 'No posee los permisos suficientes para asignar personal con servicios superpuestos' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM PersonalServicios ps
                WHERE ((ps.Legajo = @Leg1 AND ps.Empresa = @Emp1) OR (ps.Legajo = @Leg2 AND ps.Empresa = @Emp2))
                  AND ps.ServicioId <> @Id AND ps.Fecha < @Lle AND ps.Llegada > @Sal)
   AND NOT EXISTS (SELECT 1 FROM Usuarios u JOIN PersonalPermisosAsignacion pp
                     ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Permiso = 'Solapado'
                    WHERE upper(u.Usuario) = upper(trim(coalesce(@Usuario, ''))));
UPDATE Servicios SET Chofer1 = @Leg1, EmpresaChofer1 = @Emp1,
       Chofer2 = @Leg2, EmpresaChofer2 = CASE WHEN @Leg2 IS NULL THEN NULL ELSE @Emp2 END
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
