-- Servicios_Camino_Libres2(@Empresa, @Servicio, @Salida, @Vendidos, @Stockeados, @Reservados)
-- The seats taken and free on each leg of a dated service's journey, by the
-- stop the leg leaves (the last stop has none: everything is free there),
-- counting sold, stocked and reserved seats as asked.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@Salida) AS "@F",
       trim(coalesce(@Vendidos, '')) = '1' AS "@V", trim(coalesce(@Stockeados, '')) = '1' AS "@St",
       trim(coalesce(@Reservados, '')) = '1' AS "@R";
SELECT ServicioId AS "@Id", Recorrido AS "@Rec",
       coalesce((SELECT sum(c.Asientos) FROM DistribucionesCalidades c
                  WHERE c.Empresa = s.Empresa AND c.Distribucion = s.Distribucion), 0) AS "@Total"
  FROM Servicios s WHERE s.Empresa = @E AND s.Servicio = @S AND s.Fecha = @F;
SELECT (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @Rec) AS "@Ultimo";
SELECT Par AS "Par::varchar(3)", Nombre AS "Nombre::varchar(50)", Ocup AS "Ocup::int", @Total - Ocup AS "Lib::int",
       CASE WHEN @Total > 0 THEN round(100.0 * (@Total - Ocup) / @Total, 2) ELSE 0 END AS "Libres %::decimal(6,2)"
  FROM (SELECT rp.Orden, printf('%03d', rp.Parada) AS Par, p.Descripcion AS Nombre,
               CASE WHEN rp.Orden = @Ultimo THEN 0
                    ELSE min(@Total, (SELECT count(DISTINCT o.Butaca) FROM ServiciosButacasOcupacion o
                                       WHERE o.ServicioId = @Id AND o.OrdenDesde <= rp.Orden AND o.OrdenHasta > rp.Orden
                                         AND ((@V AND o.Tipo = 'V') OR (@R AND o.Tipo = 'R') OR (@St AND o.Tipo = 'S'))))
               END AS Ocup
          FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
         WHERE rp.Recorrido = @Rec)
 ORDER BY Orden;
