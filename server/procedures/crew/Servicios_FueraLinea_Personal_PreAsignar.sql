-- Servicios_FueraLinea_Personal_PreAsignar(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @Rol, @DiaDesde, @DiaHasta, @Usuario)
-- Pre-assigns one person (company: a code or a combo text) in a role (C1,
-- C2, AZ) on the whole off-line trip of the same company and code that
-- leaves on the picked day (DiaDesde to DiaHasta). Answers Error and Mensaje.
SELECT 1 AS "@FueraLinea", NULL AS "@Desde", NULL AS "@Hasta";
@include crew/_comun/Preasignar_Persona.sql;
SELECT 0 AS Error, '' AS Mensaje;
