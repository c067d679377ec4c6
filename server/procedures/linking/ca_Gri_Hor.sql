-- ca_Gri_Hor(@Empresa, @Camino, @Hora)
-- The stops of journey @Camino (its code) with the times of a departure at
-- @Hora ('hh:nn'), as a candidate of a link or a transfer shows them.
SELECT @Camino AS "@Recorrido";
@include planning/_common/Itinerario.sql;
