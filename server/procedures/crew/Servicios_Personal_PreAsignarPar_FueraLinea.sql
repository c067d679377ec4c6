-- Servicios_Personal_PreAsignarPar_FueraLinea(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Empresa1, @Legajo2, @Empresa2, @Usuario, @DiaDesde, @DiaHasta)
-- Pre-assigns a fixed pair (the second driver may be missing) as drivers 1
-- and 2 on the whole off-line trip of the same company and code that
-- leaves on the picked day. Answers Error, Mensaje and
-- Reemplazadas: the open pre-assignments of other people it replaced, one
-- line each (see Preasignar_Reemplazos_Lista.sql).
@include shell/_common/Usuario_Sesion.sql;
SELECT 1 AS "@FueraLinea", NULL AS "@Desde", NULL AS "@Hasta";
@include crew/_common/Preasignar_Pareja.sql;
@include crew/_common/Preasignar_Reemplazos_Lista.sql;
SELECT 0 AS Error, '' AS Mensaje, @Reemplazadas AS "Reemplazadas::varchar(4000)";
