-- Servicios_Tope_Reservas_Design(@Empresa, @Servicio, @Fecha, @Plano)
-- The reservation cap and time of a dated service (@Fecha its departure,
-- day first, 'dd/mm/yyyy hh:nn'), for its dialog: first the longest time
-- the company allows (Value) and its units for the time and the en-route
-- time; then the stored record, or one of zeros with HD_Id 0, with the
-- seats of the seat map @Plano and the longest limit before boarding.
@include services/_common/TopeReservas_Servicio.sql;
@include services/_common/TopeReservas_Leer.sql;
