-- Servicios_Promociones_Fechas_Limpiar()
-- Empties the days the session chose on the sale calendar.
@include pricing/_common/ServiciosPromocionesFechasTmp.sql;
DELETE FROM ServiciosPromocionesFechasTmp;
