-- Servicios_Personal_PreAsignar_Reemplazos(@EmpresaServicio, @Servicio, @Empresa, @Legajo, @Rol, @OrdenDesde, @OrdenHasta, @FueraLinea, @DiaDesde, @DiaHasta)
-- Read before a pre-assignment of one picked day (DiaDesde to DiaHasta) is
-- sent: the open pre-assignments of other people that pre-assigning the
-- person @Legajo of company @Empresa in role @Rol on stages OrdenDesde to
-- OrdenHasta (the whole trip when @FueraLinea is 1) would replace on the
-- service of the same company and code that leaves that day, under the
-- rule the pre-assignment applies. One row, Reemplazadas: one line each
-- (see Preasignar_Reemplazos_Lista.sql), empty when none or when the day
-- has no such service. Writes nothing.
SELECT CASE WHEN trim(coalesce(@FueraLinea, '')) = '1' THEN 1 ELSE 0 END AS "@FueraLinea",
       CAST(nullif(trim(coalesce(@OrdenDesde, '')), '') AS INT) AS "@Desde",
       CAST(nullif(trim(coalesce(@OrdenHasta, '')), '') AS INT) AS "@Hasta",
       upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp", CAST(nullif(trim(coalesce(@Legajo, '')), '') AS INT) AS "@Leg",
       upper(trim(coalesce(@Rol, ''))) AS "@Rol";
@include crew/_common/Preasignar_Dia.sql;
@include crew/_common/PreasignacionesReemplazadasTmp.sql;
@include crew/_common/Preasignar_Reemplazadas.sql;
@include crew/_common/Preasignar_Reemplazos_Lista.sql;
DELETE FROM PreasignacionesReemplazadas;
SELECT @Reemplazadas AS "Reemplazadas::varchar(4000)";
