-- Servicios_Personal_FLSolapados(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @FechaSalida, @FechaHasta)
-- The person's other services overlapping an off-line trip, from its
-- departure day to the end of its return day.
@include crew/_common/Servicio_FueraLinea.sql;
SELECT coalesce(fecha(@FechaSalida), fecha(@Fecha)) AS "@Sal";
SELECT datetime(date(coalesce(fecha(@FechaHasta), @Sal)), '+1 day') AS "@Lle";
@include crew/_common/Solapados_Lista.sql;
