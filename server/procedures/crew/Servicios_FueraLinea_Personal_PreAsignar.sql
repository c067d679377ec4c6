-- Servicios_FueraLinea_Personal_PreAsignar(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Rol, @DiaDesde, @DiaHasta, @Usuario)
-- Pre-assigns one person (company: a code or a combo text) in a role (C1,
-- C2, AZ) on the whole off-line trip of the same company and code that
-- leaves on the picked day (DiaDesde to DiaHasta). Answers Error, Mensaje and
-- Reemplazadas: the open pre-assignments of other people it replaced, one
-- line each (see Preasignar_Reemplazos_Lista.sql).
@include shell/_common/Usuario_Sesion.sql;
SELECT 1 AS "@FueraLinea", NULL AS "@Desde", NULL AS "@Hasta";
@include crew/_common/Preasignar_Persona.sql;
@include crew/_common/Preasignar_Reemplazos_Lista.sql;
SELECT 0 AS Error, '' AS Mensaje, @Reemplazadas AS "Reemplazadas::varchar(4000)";
