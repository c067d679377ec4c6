-- Servicios_Personal_AsignarPar(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Empresa1, @Legajo2, @Empresa2, @OrdenDesde, @OrdenHasta, @Usuario)
-- Puts a fixed pair into the driver-1 and driver-2 roles on the stages
-- OrdenDesde to OrdenHasta of a dated service; the second driver may be
-- missing (a pair of one). Every refusal is an error, so the batch that
-- cleared the roles first is undone with it. The service's crew columns
-- follow its first stage.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa1, '')), 1, 3)) AS "@Emp1",
       CAST(trim(coalesce(@Legajo1, '')) AS INT) AS "@Leg1",
       upper(substr(trim(coalesce(@Empresa2, '')), 1, 3)) AS "@Emp2",
       CASE WHEN trim(coalesce(@Legajo2, '')) = '' THEN NULL ELSE CAST(trim(@Legajo2) AS INT) END AS "@Leg2",
       CAST(trim(coalesce(@OrdenDesde, '')) AS INT) AS "@Desde",
       CAST(trim(coalesce(@OrdenHasta, '')) AS INT) AS "@Hasta";
@include crew/_common/Servicio_Fechado.sql;
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
@include crew/_common/Tramos_Validar.sql;
@include crew/_common/Pareja_Activa.sql;
SELECT 'El conductor ''' || (SELECT Apellido || ', ' || Nombres FROM Personal WHERE Legajo = t.Legajo)
       || ''' no puede estar como auxiliar o como conductor 1 y 2 en el mismo servicio' AS "@raiserror"
  FROM ServiciosTramosPersonal t
 WHERE t.ServicioId = @Id AND t.Rol = 'AZ'
   AND ((t.Empresa = @Emp1 AND t.Legajo = @Leg1) OR (t.Empresa = @Emp2 AND t.Legajo = @Leg2))
 LIMIT 1;
SELECT 'Los dos conductores de la pareja son la misma persona' AS "@raiserror" WHERE @Emp1 = @Emp2 AND @Leg1 = @Leg2;
@include crew/_common/Solapados_Permiso.sql;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, 'C1', @Emp1, @Leg1 FROM ServiciosTramos WHERE ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT @Id, Orden, 'C2', @Emp2, @Leg2 FROM ServiciosTramos
 WHERE @Leg2 IS NOT NULL AND ServicioId = @Id AND Orden BETWEEN @Desde AND @Hasta;
@include crew/_common/Tripulacion_Actualizar.sql;
SELECT 0 AS Error, '' AS Mensaje;
