-- Servicios_Personal_AsignarPar_FueraLinea(@EmpresaServicio, @Servicio, @Fecha, @Empresa1, @Legajo1, @Empresa2, @Legajo2, @Usuario)
-- Puts a fixed pair into the driver roles of a whole off-line trip; the
-- second driver may be missing. Every refusal is an error.
@include shell/_common/Usuario_Sesion.sql;
SELECT upper(substr(trim(coalesce(@EmpresaServicio, '')), 1, 3)) AS "@EmpS",
       upper(substr(trim(coalesce(@Empresa1, '')), 1, 3)) AS "@Emp1",
       CAST(trim(coalesce(@Legajo1, '')) AS INT) AS "@Leg1",
       upper(substr(trim(coalesce(@Empresa2, '')), 1, 3)) AS "@Emp2",
       CASE WHEN trim(coalesce(@Legajo2, '')) = '' THEN NULL ELSE CAST(trim(@Legajo2) AS INT) END AS "@Leg2";
@include crew/_common/Servicio_FueraLinea.sql;
SELECT 'El servicio ' || coalesce(@Servicio, '') || ' no existe' AS "@raiserror" WHERE @Id = 0;
@include crew/_common/Pareja_Activa.sql;
SELECT 'Los dos conductores de la pareja son la misma persona' AS "@raiserror" WHERE @Emp1 = @Emp2 AND @Leg1 = @Leg2;
-- A trip without stages is checked whole.
SELECT NULL AS "@Desde", NULL AS "@Hasta";
@include crew/_common/Solapados_Permiso.sql;
UPDATE Servicios SET Chofer1 = @Leg1, EmpresaChofer1 = @Emp1,
       Chofer2 = @Leg2, EmpresaChofer2 = CASE WHEN @Leg2 IS NULL THEN NULL ELSE @Emp2 END
 WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
