-- Servicios_Personal_Solapados(@EmpresaServicio, @Servicio, @Fecha, @Empresa, @Legajo, @OrdenDesde, @OrdenHasta)
-- The person's other services whose time overlaps the dated service's.
@include crew/_comun/Servicio_Fechado.sql;
SELECT Fecha AS "@Sal", coalesce(Llegada, Fecha) AS "@Lle" FROM Servicios WHERE ServicioId = @Id;
@include crew/_comun/Solapados_Lista.sql;
