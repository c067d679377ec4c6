-- Servicios_VaciosL_RecRutas_Items(@Empresa, @Ruta, @Origen, @Destino)
-- The items of a company route from the origin stop to the destination stop
-- (stop code, description, kilometres from the item before; 0 for the
-- origin, so that the items add up to the distance between the two), and
-- the route's active journeys that run from the origin to the destination.
SELECT codigo(@Empresa) AS "@E", codigo(@Ruta) AS "@R", CAST(codigo(@Origen) AS INT) AS "@O",
       CAST(codigo(@Destino) AS INT) AS "@D";
SELECT (SELECT Orden FROM RutasItems WHERE Empresa = @E AND Ruta = @R AND Parada = @O) AS "@OrdenO",
       (SELECT Orden FROM RutasItems WHERE Empresa = @E AND Ruta = @R AND Parada = @D) AS "@OrdenD";
SELECT printf('%03d', i.Parada) AS "Parada::varchar(3)", p.Descripcion AS "Descripcion::varchar(50)",
       CASE WHEN i.Orden = @OrdenO THEN 0 ELSE i.Distancia END AS "Kms::decimal(12,2)",
       i.Orden AS "Orden::int"
  FROM RutasItems i
  JOIN Paradas p ON p.Parada = i.Parada
 WHERE i.Empresa = @E AND i.Ruta = @R AND i.Orden BETWEEN @OrdenO AND @OrdenD
 ORDER BY i.Orden;
SELECT printf('%03d', r.Recorrido) AS "Recorrido::varchar(3)", r.Descripcion
  FROM Recorridos r
  JOIN RecorridosDatos d ON d.Recorrido = r.Recorrido AND d.Empresa = @E AND d.Ruta = @R AND d.Inactivo = 0
 WHERE (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = r.Recorrido ORDER BY rp.Orden LIMIT 1) = @O
   AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = r.Recorrido ORDER BY rp.Orden DESC LIMIT 1) = @D
 ORDER BY r.Recorrido;
