-- Pre-assigns a fixed pair on the service of the picked day (see
-- Preasignar_Servicio.sql): @Legajo1 of company @Empresa1 as driver 1 and,
-- when given, @Legajo2 of @Empresa2 as driver 2, on stages @Desde to
-- @Hasta or, with @FueraLinea, on the whole trip. Both are checked before
-- either is written.
SELECT upper(substr(trim(coalesce(@Empresa1, '')), 1, 3)) AS "@Emp1", CAST(nullif(trim(coalesce(@Legajo1, '')), '') AS INT) AS "@Leg1",
       upper(substr(trim(coalesce(@Empresa2, '')), 1, 3)) AS "@Emp2", CAST(nullif(trim(coalesce(@Legajo2, '')), '') AS INT) AS "@Leg2";
SELECT 8 AS "@refuse", 'No hay ninguna pareja seleccionada' AS "@message" WHERE @Leg1 IS NULL;
SELECT 9 AS "@refuse", 'Los dos conductores de la pareja son la misma persona' AS "@message"
 WHERE @Leg1 = @Leg2 AND @Emp1 = @Emp2;
@include crew/_common/Preasignar_Servicio.sql;
@include crew/_common/PreasignacionesReemplazadasTmp.sql;
SELECT 'C1' AS "@Rol", @Leg1 AS "@Leg", @Emp1 AS "@Emp";
@include crew/_common/Preasignar_Validar.sql;
SELECT 'C2' AS "@Rol", @Leg2 AS "@Leg", @Emp2 AS "@Emp";
@include crew/_common/Preasignar_Validar.sql;
SELECT 'C1' AS "@Rol", @Leg1 AS "@Leg", @Emp1 AS "@Emp";
@include crew/_common/Preasignar_Grabar.sql;
SELECT 'C2' AS "@Rol", @Leg2 AS "@Leg", @Emp2 AS "@Emp";
@include crew/_common/Preasignar_Grabar.sql;
