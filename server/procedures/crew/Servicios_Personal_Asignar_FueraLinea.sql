-- Servicios_Personal_Asignar_FueraLinea(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Codigo, @Usuario)
-- Puts a person into a role of a whole off-line trip (C1, C2, AZ) or takes
-- the holder out of it (D1, D2, DZ). The departure may be a date alone.
-- Every refusal is an error, so a batch that cleared the role is undone.
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp",
       CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@Leg",
       upper(trim(coalesce(@Codigo, ''))) AS "@Cod";
SELECT coalesce((SELECT ServicioId FROM Servicios
                  WHERE Empresa = @EmpS AND Servicio = trim(coalesce(@Servicio, ''))
                    AND (strftime('%Y-%m-%d %H:%M', Fecha) = strftime('%Y-%m-%d %H:%M', fecha(@Fecha))
                         OR (strftime('%H:%M', fecha(@Fecha)) = '00:00' AND date(Fecha) = date(fecha(@Fecha))))
                  ORDER BY Fecha LIMIT 1), 0) AS "@Id";
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
SELECT CASE WHEN @Cod IN ('C1', 'D1') THEN 'C1' WHEN @Cod IN ('C2', 'D2') THEN 'C2' WHEN @Cod IN ('AZ', 'DZ') THEN 'AZ' END AS "@Rol",
       CASE WHEN @Cod IN ('C1', 'C2', 'AZ') THEN 1 ELSE 0 END AS "@Alta";
SELECT 'Código de asignación inválido: ' || @Cod AS "@raiserror" WHERE @Rol IS NULL;
SELECT 'El legajo ' || coalesce(@Legajo, '') || ' no es ' || CASE @Rol WHEN 'AZ' THEN 'una azafata activa' ELSE 'un conductor activo' END
       || ' de la empresa ' || @Emp AS "@raiserror"
 WHERE @Alta = 1 AND NOT EXISTS (SELECT 1 FROM Personal WHERE Legajo = @Leg AND Empresa = @Emp AND Activo = 'S'
                                    AND Funcion = CASE @Rol WHEN 'AZ' THEN 'Auxiliar' ELSE 'Conductor' END);
SELECT 'El conductor ''' || (SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = @Leg)
       || ''' no puede estar como axiliar o como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
  FROM Servicios s
 WHERE @Alta = 1 AND s.ServicioId = @Id
   AND ((@Rol <> 'C1' AND s.Chofer1 = @Leg AND coalesce(s.EmpresaChofer1, s.Empresa) = @Emp)
        OR (@Rol <> 'C2' AND s.Chofer2 = @Leg AND coalesce(s.EmpresaChofer2, s.Empresa) = @Emp)
        OR (@Rol <> 'AZ' AND s.Azafata = @Leg AND coalesce(s.EmpresaAzafata, s.Empresa) = @Emp));
SELECT Fecha AS "@Sal", coalesce(Llegada, Fecha) AS "@Lle" FROM Servicios WHERE ServicioId = @Id;
SELECT 'No posee los permisos suficientes para asignar personal con servicios superpuestos' AS "@raiserror"
 WHERE @Alta = 1
   AND EXISTS (SELECT 1 FROM PersonalServicios ps
                WHERE ps.Legajo = @Leg AND ps.Empresa = @Emp AND ps.ServicioId <> @Id AND ps.Fecha < @Lle AND ps.Llegada > @Sal)
   AND NOT EXISTS (SELECT 1 FROM Usuarios u JOIN PersonalPermisosAsignacion pp
                     ON pp.Empresa = u.Empresa AND pp.Legajo = u.Legajo AND pp.Permiso = 'Solapado'
                    WHERE upper(u.Usuario) = upper(trim(coalesce(@Usuario, ''))));
UPDATE Servicios SET
    Chofer1 = CASE WHEN @Rol <> 'C1' THEN Chofer1 WHEN @Alta = 1 THEN @Leg WHEN Chofer1 = @Leg THEN NULL ELSE Chofer1 END,
    EmpresaChofer1 = CASE WHEN @Rol <> 'C1' THEN EmpresaChofer1 WHEN @Alta = 1 THEN @Emp WHEN Chofer1 = @Leg THEN NULL ELSE EmpresaChofer1 END,
    Chofer2 = CASE WHEN @Rol <> 'C2' THEN Chofer2 WHEN @Alta = 1 THEN @Leg WHEN Chofer2 = @Leg THEN NULL ELSE Chofer2 END,
    EmpresaChofer2 = CASE WHEN @Rol <> 'C2' THEN EmpresaChofer2 WHEN @Alta = 1 THEN @Emp WHEN Chofer2 = @Leg THEN NULL ELSE EmpresaChofer2 END,
    Azafata = CASE WHEN @Rol <> 'AZ' THEN Azafata WHEN @Alta = 1 THEN @Leg WHEN Azafata = @Leg THEN NULL ELSE Azafata END,
    EmpresaAzafata = CASE WHEN @Rol <> 'AZ' THEN EmpresaAzafata WHEN @Alta = 1 THEN @Emp WHEN Azafata = @Leg THEN NULL ELSE EmpresaAzafata END
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
