-- Servicios_Eventual_RecParadas(@Empresa)
-- The company's active journeys that run exactly the stops of the session's
-- temporary route, in its order: route and journey codes.
@include services/_common/ServiciosEventualRutaTmp.sql;
SELECT codigo(@Empresa) AS "@E";
SELECT (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM ServiciosEventualRutaTmp ORDER BY Orden)) AS "@Lista";
@include services/_common/Recorridos_DeLista.sql;
