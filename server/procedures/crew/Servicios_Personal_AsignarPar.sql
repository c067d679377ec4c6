-- Servicios_Personal_AsignarPar(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Empresa1, @Legajo2, @Empresa2, @OrdenDesde, @OrdenHasta, @Usuario)
-- Puts a fixed pair into the driver-1 and driver-2 roles on the stages
-- OrdenDesde to OrdenHasta of a dated service; the second driver may be
-- missing (a pair of one). Every refusal is an error, so the batch that
-- cleared the roles first is undone with it. The service's crew columns
-- follow its first stage.
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa1, '')), 1, 3)) AS "@Emp1",
       CAST(trim(coalesce(@Legajo1, '')) AS INT) AS "@Leg1",
       upper(substr(trim(coalesce(@Empresa2, '')), 1, 3)) AS "@Emp2",
       CASE WHEN trim(coalesce(@Legajo2, '')) = '' THEN NULL ELSE CAST(trim(@Legajo2) AS INT) END AS "@Leg2",
       CAST(trim(coalesce(@OrdenDesde, '')) AS INT) AS "@Desde",
       CAST(trim(coalesce(@OrdenHasta, '')) AS INT) AS "@Hasta";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))), 0) AS "@Id";
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
SELECT 'No seleccionó un tramo válido' AS "@raiserror"
 WHERE @Desde IS NULL OR @Hasta IS NULL OR @Hasta < @Desde
    OR NOT EXISTS (SELECT 1 FROM ServiciosTramos WHERE ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta);
SELECT 'El legajo ' || coalesce(x.Legajo, '') || ' no es un conductor activo de la empresa ' || coalesce(x.Empresa, '') AS "@raiserror"
  FROM (SELECT @Emp1 AS Empresa, @Leg1 AS Legajo UNION ALL SELECT @Emp2, @Leg2 WHERE @Leg2 IS NOT NULL) x
 WHERE NOT EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = x.Legajo AND p.Empresa = x.Empresa AND p.Activo = 'S'
                      AND p.Funcion = 'Conductor')
 LIMIT 1;
SELECT 'El conductor ''' || (SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = t.Legajo)
       || ''' no puede estar como auxiliar o como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
  FROM ServiciosTramosPersonal t
 WHERE t.ServicioId = @Id AND t.Rol = 'AZ'
   AND ((t.Empresa = @Emp1 AND t.Legajo = @Leg1) OR (t.Empresa = @Emp2 AND t.Legajo = @Leg2))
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
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, 'C1', @Emp1, @Leg1 FROM ServiciosTramos WHERE ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, 'C2', @Emp2, @Leg2 FROM ServiciosTramos
 WHERE @Leg2 IS NOT NULL AND ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
UPDATE Servicios SET
    Chofer1 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    EmpresaChofer1 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    Chofer2 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    EmpresaChofer2 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    Azafata = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'AZ' ORDER BY Orden LIMIT 1),
    EmpresaAzafata = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'AZ' ORDER BY Orden LIMIT 1)
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
