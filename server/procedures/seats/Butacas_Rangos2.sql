-- Butacas_Rangos2(@Empresa, @Servicio, @Fecha)
-- The sold and reserved stretches of the seats of a dated service, seat by
-- seat: a code of the stretch, the seat, the stops where it begins and ends
-- (code and name; the stop order when the service has no journey) and their
-- orders along the journey.
SELECT ServicioId AS "@ServicioId", Recorrido AS "@Recorrido"
  FROM Servicios WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Fecha);
SELECT CAST(t.rowid AS TEXT) AS "Codigo::varchar(10)", CAST(t.Butaca AS TEXT) AS "Asiento::varchar(3)",
       coalesce(CAST(po.Parada AS TEXT) || ' ' || po.Descripcion, CAST(t.OrdenDesde AS TEXT)) AS "Origen::varchar(60)",
       coalesce(CAST(pd.Parada AS TEXT) || ' ' || pd.Descripcion, CAST(t.OrdenHasta AS TEXT)) AS "Destino::varchar(60)",
       t.OrdenDesde AS "OrdenOrigen::int", t.OrdenHasta AS "OrdenDestino::int"
  FROM ServiciosButacasTramos t
  LEFT JOIN RecorridosParadas ro ON ro.Recorrido = @Recorrido AND ro.Orden = t.OrdenDesde
  LEFT JOIN Paradas po ON po.Parada = ro.Parada
  LEFT JOIN RecorridosParadas rd ON rd.Recorrido = @Recorrido AND rd.Orden = t.OrdenHasta
  LEFT JOIN Paradas pd ON pd.Parada = rd.Parada
 WHERE t.ServicioId = @ServicioId
 ORDER BY t.Butaca, t.OrdenDesde, t.OrdenHasta;
