-- Servicios_Personal_Asignar_FueraLinea(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Codigo, @Usuario)
-- Puts a person into a role of a whole off-line trip (C1, C2, AZ) or takes
-- the holder out of it (D1, D2, DZ). The departure may be a date alone.
-- Every refusal is an error, so a batch that cleared the role is undone.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp",
       CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@Leg",
       upper(trim(coalesce(@Codigo, ''))) AS "@Cod";
@include crew/_common/Servicio_FueraLinea.sql;
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
@include crew/_common/Rol_Leer.sql;
@include crew/_common/Persona_Activa.sql;
SELECT 'El conductor ''' || (SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = @Leg)
       || ''' no puede estar como axiliar o como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
  FROM Servicios s
 WHERE @Alta = 1 AND s.ServicioId = @Id
   AND ((@Rol <> 'C1' AND s.Chofer1 = @Leg AND coalesce(s.EmpresaChofer1, s.Empresa) = @Emp)
        OR (@Rol <> 'C2' AND s.Chofer2 = @Leg AND coalesce(s.EmpresaChofer2, s.Empresa) = @Emp)
        OR (@Rol <> 'AZ' AND s.Azafata = @Leg AND coalesce(s.EmpresaAzafata, s.Empresa) = @Emp));
-- Only a person put in is checked for overlaps.
SELECT CASE WHEN @Alta = 1 THEN @Leg END AS "@Leg1", @Emp AS "@Emp1", NULL AS "@Leg2", NULL AS "@Emp2";
-- A trip without stages is checked whole.
SELECT NULL AS "@Desde", NULL AS "@Hasta";
@include crew/_common/Solapados_Permiso.sql;
UPDATE Servicios SET
    Chofer1 = CASE WHEN @Rol <> 'C1' THEN Chofer1 WHEN @Alta = 1 THEN @Leg WHEN Chofer1 = @Leg THEN NULL ELSE Chofer1 END,
    EmpresaChofer1 = CASE WHEN @Rol <> 'C1' THEN EmpresaChofer1 WHEN @Alta = 1 THEN @Emp WHEN Chofer1 = @Leg THEN NULL ELSE EmpresaChofer1 END,
    Chofer2 = CASE WHEN @Rol <> 'C2' THEN Chofer2 WHEN @Alta = 1 THEN @Leg WHEN Chofer2 = @Leg THEN NULL ELSE Chofer2 END,
    EmpresaChofer2 = CASE WHEN @Rol <> 'C2' THEN EmpresaChofer2 WHEN @Alta = 1 THEN @Emp WHEN Chofer2 = @Leg THEN NULL ELSE EmpresaChofer2 END,
    Azafata = CASE WHEN @Rol <> 'AZ' THEN Azafata WHEN @Alta = 1 THEN @Leg WHEN Azafata = @Leg THEN NULL ELSE Azafata END,
    EmpresaAzafata = CASE WHEN @Rol <> 'AZ' THEN EmpresaAzafata WHEN @Alta = 1 THEN @Emp WHEN Azafata = @Leg THEN NULL ELSE EmpresaAzafata END
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
