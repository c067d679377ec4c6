-- Modelos_Recorrido_Grilla2(@Empresa, @Recorrido, @Hora)
-- The itinerary of a departure: the journey's stops (the journey given by
-- its code or as a combo text) with the arrival and departure times of a
-- departure at @Hora ('hh:nn'); the first stop shows no arrival, the last
-- no departure. Loc is the stop's code.
@include planning/_common/Itinerario.sql;
