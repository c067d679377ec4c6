-- Servicios_Eventual_RutaTmp_Gri()
-- The stops of the session's temporary route of an occasional service, in
-- order: the stop (its code, a blank, its name), its distance from the stop
-- before and the minutes from the stop before.
@include services/_common/ServiciosEventualRutaTmp.sql;
SELECT printf('%03d', t.Parada) || ' ' || coalesce(p.Descripcion, '') AS "Localidad::varchar(60)",
       t.Distancia AS "DV_03Distancia::decimal(12,3)",
       t.Tiempo AS "Tiempo::int"
  FROM ServiciosEventualRutaTmp t
  LEFT JOIN Paradas p ON p.Parada = t.Parada
 ORDER BY t.Orden;
