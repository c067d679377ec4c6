-- Servicios_Personal_Asignar(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Codigo, @OrdenDesde, @OrdenHasta, @Usuario)
-- Puts a person into a role (C1, C2, AZ) on the stages OrdenDesde to
-- OrdenHasta of a dated service, or takes them out of it (D1, D2, DZ). The
-- company may be a code or a combo text. Every refusal is an error, so a
-- batch that cleared the role first is undone with it: a role is never left
-- empty by a refused assignment. The service's crew columns follow its
-- first stage.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp",
       CAST(trim(coalesce(@Legajo, '')) AS INT) AS "@Leg",
       upper(trim(coalesce(@Codigo, ''))) AS "@Cod",
       CAST(trim(coalesce(@OrdenDesde, '')) AS INT) AS "@Desde",
       CAST(trim(coalesce(@OrdenHasta, '')) AS INT) AS "@Hasta";
@include crew/_common/Servicio_Fechado.sql;
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
@include crew/_common/Rol_Leer.sql;
@include crew/_common/Tramos_Validar.sql;
@include crew/_common/Persona_Activa.sql;
SELECT 'El conductor ''' || (SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = @Leg)
       || ''' no puede estar como auxiliar o como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
 WHERE @Alta = 1 AND EXISTS (SELECT 1 FROM ServiciosTramosPersonal
                              WHERE ServicioId = @Id AND Rol <> @Rol AND Empresa = @Emp AND Legajo = @Leg);
-- Only a person put in is checked for overlaps.
SELECT CASE WHEN @Alta = 1 THEN @Leg END AS "@Leg1", @Emp AS "@Emp1", NULL AS "@Leg2", NULL AS "@Emp2";
@include crew/_common/Solapados_Permiso.sql;
DELETE FROM ServiciosTramosPersonal
 WHERE @Alta = 0 AND ServicioId = @Id AND Rol = @Rol AND Orden BETWEEN @Desde AND @Hasta AND Empresa = @Emp AND Legajo = @Leg;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, @Rol, @Emp, @Leg FROM ServiciosTramos
 WHERE @Alta = 1 AND ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
@include crew/_common/Tripulacion_Actualizar.sql;
SELECT 0 AS Error, '' AS Mensaje;
