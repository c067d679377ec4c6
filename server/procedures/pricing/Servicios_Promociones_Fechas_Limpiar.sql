-- Servicios_Promociones_Fechas_Limpiar()
-- Empties the days the session chose on the sale calendar.
@include pricing/_comun/ServiciosPromocionesFechasTmp.sql;
DELETE FROM ServiciosPromocionesFechasTmp;
