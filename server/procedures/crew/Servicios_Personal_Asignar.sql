-- Servicios_Personal_Asignar(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Codigo, @OrdenDesde, @OrdenHasta, @Usuario)
-- Puts a person into a role (C1, C2, AZ) on the stages OrdenDesde to
-- OrdenHasta of a dated service, or takes them out of it (D1, D2, DZ). The
-- company may be a code or a combo text. Every refusal is an error, so a
-- batch that cleared the role first is undone with it: a role is never left
-- empty by a refused assignment. The service's crew columns follow its
-- first stage.
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp",
       CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@Leg",
       upper(trim(coalesce(@Codigo, ''))) AS "@Cod",
       CAST(trim(coalesce(@OrdenDesde, '')) AS INT) AS "@Desde",
       CAST(trim(coalesce(@OrdenHasta, '')) AS INT) AS "@Hasta";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))), 0) AS "@Id";
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
SELECT CASE WHEN @Cod IN ('C1', 'D1') THEN 'C1' WHEN @Cod IN ('C2', 'D2') THEN 'C2' WHEN @Cod IN ('AZ', 'DZ') THEN 'AZ' END AS "@Rol",
       CASE WHEN @Cod IN ('C1', 'C2', 'AZ') THEN 1 ELSE 0 END AS "@Alta";
SELECT 'Código de asignación inválido: ' || @Cod AS "@raiserror" WHERE @Rol IS NULL;
SELECT 'No seleccionó un tramo válido' AS "@raiserror"
 WHERE @Desde IS NULL OR @Hasta IS NULL OR @Hasta < @Desde
    OR NOT EXISTS (SELECT 1 FROM ServiciosTramos WHERE ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta);
SELECT 'El legajo ' || coalesce(@Legajo, '') || ' no es ' || CASE @Rol WHEN 'AZ' THEN 'una azafata activa' ELSE 'un conductor activo' END
       || ' de la empresa ' || @Emp AS "@raiserror"
 WHERE @Alta = 1 AND NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Leg AND Empresa = @Emp AND Activo = 'S'
                                    AND Funcion = CASE @Rol WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END);
SELECT 'El conductor ''' || (SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = @Leg)
       || ''' no puede estar como auxiliar o como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
 WHERE @Alta = 1 AND EXISTS (SELECT 1 FROM ServiciosTramosPersonal
                              WHERE ServicioId = @Id AND Rol <> @Rol AND Empresa = @Emp AND Legajo = @Leg);
SELECT Fecha AS "@Sal", coalesce(Llegada, Fecha) AS "@Lle" FROM Servicios WHERE ServicioId = @Id;
SELECT 'No posee los permisos suficientes para asignar personal con servicios superpuestos' AS "@raiserror"
 WHERE @Alta = 1
   AND EXISTS (SELECT 1 FROM PersonalServicios ps
                WHERE ps.Legajo = @Leg AND ps.Empresa = @Emp AND ps.ServicioId <> @Id AND ps.Fecha < @Lle AND ps.Llegada > @Sal)
   AND NOT EXISTS (SELECT 1 FROM Usuarios u JOIN PersonalPermisosAsignacion pp
                     ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Permiso = 'Solapado'
                    WHERE upper(u.Usuario) = upper(trim(coalesce(@Usuario, ''))));
DELETE FROM ServiciosTramosPersonal
 WHERE @Alta = 0 AND ServicioId = @Id AND Rol = @Rol AND Orden BETWEEN @Desde AND @Hasta AND Empresa = @Emp AND Legajo = @Leg;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, @Rol, @Emp, @Leg FROM ServiciosTramos
 WHERE @Alta = 1 AND ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
UPDATE Servicios SET
    Chofer1 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    EmpresaChofer1 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    Chofer2 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    EmpresaChofer2 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    Azafata = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'AZ' ORDER BY Orden LIMIT 1),
    EmpresaAzafata = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = @Id AND Rol = 'AZ' ORDER BY Orden LIMIT 1)
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
