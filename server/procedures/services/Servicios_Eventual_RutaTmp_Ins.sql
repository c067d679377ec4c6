-- Servicios_Eventual_RutaTmp_Ins(@Empresa, @Orden, @Parada, @Tiempo, @Distancia)
-- One stop of the session's temporary route: its order, code, minutes from
-- the stop before and distance.
@include services/_common/ServiciosEventualRutaTmp.sql;
INSERT INTO ServiciosEventualRutaTmp (Orden, Parada, Distancia, Tiempo)
VALUES (CAST(@Orden AS INT), CAST(trim(@Parada) AS INT), coalesce(CAST(nullif(trim(@Distancia), '') AS REAL), 0),
        coalesce(CAST(nullif(trim(@Tiempo), '') AS INT), 0));
