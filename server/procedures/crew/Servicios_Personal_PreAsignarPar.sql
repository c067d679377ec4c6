-- Servicios_Personal_PreAsignarPar(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Empresa1, @Legajo2, @Empresa2, @OrdenDesde, @OrdenHasta, @Usuario, @DiaDesde, @DiaHasta)
-- Pre-assigns a fixed pair (the second driver may be missing) as drivers 1
-- and 2 on stages OrdenDesde to OrdenHasta of the service of the same
-- company and code that leaves on the picked day. Answers Error, Mensaje and
-- Reemplazadas: the open pre-assignments of other people it replaced, one
-- line each (see Preasignar_Reemplazos_Lista.sql).
@include shell/_common/Usuario_Sesion.sql;
SELECT 0 AS "@FueraLinea", CAST(nullif(trim(coalesce(@OrdenDesde, '')), '') AS INT) AS "@Desde",
       CAST(nullif(trim(coalesce(@OrdenHasta, '')), '') AS INT) AS "@Hasta";
@include crew/_common/Preasignar_Pareja.sql;
@include crew/_common/Preasignar_Reemplazos_Lista.sql;
SELECT 0 AS Error, '' AS Mensaje, @Reemplazadas AS "Reemplazadas::varchar(4000)";
