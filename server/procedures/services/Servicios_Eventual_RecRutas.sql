-- Servicios_Eventual_RecRutas(@Empresa)
-- For the session's temporary route: the company's routes with a journey
-- that runs through all its stops in its order, then the journeys that run
-- exactly those stops (route and journey codes).
@include services/_comun/ServiciosEventualRutaTmp.sql;
SELECT count(*) AS "@Paradas" FROM ServiciosEventualRutaTmp;
SELECT (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM ServiciosEventualRutaTmp ORDER BY Orden)) AS "@Lista";
SELECT DISTINCT printf('%02d', rr.Ruta) AS "Ruta::varchar(3)"
  FROM RecorridosRutas rr
 WHERE @Paradas > 0
   AND EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Empresa = trim(@Empresa) AND e.Recorrido = rr.Recorrido)
   AND (SELECT count(*) FROM ServiciosEventualRutaTmp t
          JOIN RecorridosParadas rp ON rp.Recorrido = rr.Recorrido AND rp.Parada = t.Parada) = @Paradas
   AND NOT EXISTS (SELECT 1 FROM ServiciosEventualRutaTmp a
                     JOIN ServiciosEventualRutaTmp b ON b.Orden > a.Orden
                     JOIN RecorridosParadas pa ON pa.Recorrido = rr.Recorrido AND pa.Parada = a.Parada
                     JOIN RecorridosParadas pb ON pb.Recorrido = rr.Recorrido AND pb.Parada = b.Parada
                    WHERE pb.Orden <= pa.Orden)
 ORDER BY 1;
@include services/_comun/Recorridos_DeLista.sql;
