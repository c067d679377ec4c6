-- Servicios_Personal_SolapadPar(@EmpresaServicio, @Servicio, @Fecha, @Empresa1, @Legajo1, @Empresa2, @Legajo2, @OrdenDesde, @OrdenHasta)
-- The overlapping services of each driver of a pair over the stages
-- OrdenDesde to OrdenHasta, each set after the name of the grid it fills:
-- the first driver's, then the second's.
@include crew/_common/Servicio_Fechado.sql;
SELECT CAST(nullif(trim(coalesce(@OrdenDesde, '')), '') AS INT) AS "@Desde",
       CAST(nullif(trim(coalesce(@OrdenHasta, '')), '') AS INT) AS "@Hasta";
@include crew/_common/Tramos_Horario.sql;
SELECT 'grdSuperposicionP1' AS NombreControl;
SELECT d.Empresa AS "Emp::char(3)", d.Servicio AS "Servicio::char(4)", strftime('%d/%m/%Y %H:%M', d.SalidaServicio) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', d.LlegadaServicio) AS "Llegada::varchar(16)", d.Conductor1 AS "Conductor 1::varchar(80)",
       d.Conductor2 AS "Conductor 2::varchar(80)", d.Azafata AS "Azafata::varchar(80)"
  FROM PersonalServiciosDetalle d
 WHERE d.Legajo = CAST(trim(coalesce(@Legajo1, '')) AS INT) AND d.EmpresaPersona = upper(substr(trim(coalesce(@Empresa1, '')), 1, 3))
   AND d.ServicioId <> @Id AND d.Fecha < @Lle AND d.Llegada > @Sal
 ORDER BY d.Fecha;
SELECT 'grdSuperposicionP2' AS NombreControl;
SELECT d.Empresa AS "Emp::char(3)", d.Servicio AS "Servicio::char(4)", strftime('%d/%m/%Y %H:%M', d.SalidaServicio) AS "Salida::varchar(16)",
       strftime('%d/%m/%Y %H:%M', d.LlegadaServicio) AS "Llegada::varchar(16)", d.Conductor1 AS "Conductor 1::varchar(80)",
       d.Conductor2 AS "Conductor 2::varchar(80)", d.Azafata AS "Azafata::varchar(80)"
  FROM PersonalServiciosDetalle d
 WHERE trim(coalesce(@Legajo2, '')) <> ''
   AND d.Legajo = CAST(trim(@Legajo2) AS INT) AND d.EmpresaPersona = upper(substr(trim(coalesce(@Empresa2, '')), 1, 3))
   AND d.ServicioId <> @Id AND d.Fecha < @Lle AND d.Llegada > @Sal
 ORDER BY d.Fecha;
SELECT 'FinAsignar' AS NombreControl;
