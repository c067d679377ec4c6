-- Servicios_Eventual_RecRutas(@Empresa)
-- For the session's temporary route: the company's routes whose stops include
-- all its stops in its order, then the company's active journeys that run
-- exactly those stops (route and journey codes).
@include services/_common/ServiciosEventualRutaTmp.sql;
SELECT codigo(@Empresa) AS "@E";
SELECT count(*) AS "@Paradas" FROM ServiciosEventualRutaTmp;
SELECT (SELECT group_concat(Parada, ',') FROM (SELECT Parada FROM ServiciosEventualRutaTmp ORDER BY Orden)) AS "@Lista";
SELECT r.Ruta AS "Ruta::varchar(3)"
  FROM RutasEmpresas r
 WHERE r.Empresa = @E AND @Paradas > 0
   AND (SELECT count(*) FROM ServiciosEventualRutaTmp t
          JOIN RutasItems i ON i.Empresa = r.Empresa AND i.Ruta = r.Ruta AND i.Parada = t.Parada) = @Paradas
   AND NOT EXISTS (SELECT 1 FROM ServiciosEventualRutaTmp a
                     JOIN ServiciosEventualRutaTmp b ON b.Orden > a.Orden
                     JOIN RutasItems ia ON ia.Empresa = r.Empresa AND ia.Ruta = r.Ruta AND ia.Parada = a.Parada
                     JOIN RutasItems ib ON ib.Empresa = r.Empresa AND ib.Ruta = r.Ruta AND ib.Parada = b.Parada
                    WHERE ib.Orden <= ia.Orden)
 ORDER BY r.Ruta;
@include services/_common/Recorridos_DeLista.sql;
