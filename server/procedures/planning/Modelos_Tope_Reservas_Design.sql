-- Modelos_Tope_Reservas_Design(@Empresa, @Modelo, @Hora, @Plano)
-- The reservation cap and time of a model, for its dialog, as
-- Servicios_Tope_Reservas_Design answers for a service: the company's
-- longest time and its units, then the model's record (HD_Id 0 when it has
-- none) with the seats of the seat map @Plano and the longest limit.
@include services/_common/TopeReservas_Modelo.sql;
@include services/_common/TopeReservas_Leer.sql;
