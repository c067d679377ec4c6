-- Servicios_Personal_PreAsignarPar_FueraLinea(@EmpresaServicio, @Servicio, @Fecha, @Legajo1, @Empresa1, @Legajo2, @Empresa2, @Usuario, @DiaDesde, @DiaHasta)
-- Pre-assigns a fixed pair (the second driver may be missing) as drivers 1
-- and 2 on the whole off-line trip of the same company and code that
-- leaves on the picked day. Answers Error and Mensaje.
SELECT 1 AS "@FueraLinea", NULL AS "@Desde", NULL AS "@Hasta";
@include crew/_comun/Preasignar_Pareja.sql;
SELECT 0 AS Error, '' AS Mensaje;
