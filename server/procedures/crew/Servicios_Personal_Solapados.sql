-- Servicios_Personal_Solapados(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @OrdenDesde, @OrdenHasta)
-- The person's other services whose time on them overlaps the time of the
-- stages OrdenDesde to OrdenHasta of the dated service.
@include crew/_common/Servicio_Fechado.sql;
SELECT CAST(nullif(trim(coalesce(@OrdenDesde, '')), '') AS INT) AS "@Desde",
       CAST(nullif(trim(coalesce(@OrdenHasta, '')), '') AS INT) AS "@Hasta";
@include crew/_common/Tramos_Horario.sql;
@include crew/_common/Solapados_Lista.sql;
