-- frmServiciosEventual_Design2(@Empresa, @Camino, @Hora, @Servicio, @Fecha)
-- What the occasional-service window shows of its source service: the stops
-- that can be added, the stops of the service's journey with their dates,
-- times, occupation (1 passengers board or alight, 2 reservations, 3 stock),
-- distances and waits, and whether sections may run backwards (ZOL's
-- timetables cross midnight by a day shift).
SELECT ServicioId AS "@Id", Fecha AS "@Salida",
       coalesce(CAST(nullif(trim(@Camino), '') AS INT), Recorrido) AS "@Recorrido"
  FROM Servicios WHERE Empresa = trim(@Empresa) AND Servicio = trim(@Servicio) AND Fecha = fecha(@Fecha);
SELECT printf('%03d', p.Parada) || ' ' || p.Descripcion AS "Parada::varchar(60)",
       coalesce(p.Provincia, '') AS "Provincia::varchar(50)",
       p.Parada AS "Codigo::int",
       coalesce(p.Abreviatura, '') AS "Abrev.::varchar(10)",
       coalesce(p.Localidad, '') AS "Localidad::varchar(50)"
  FROM Paradas p
 WHERE p.Activa = 'S'
 ORDER BY 1 COLLATE ES_CI_AS;
SELECT printf('%03d', rp.Parada) AS "Cod.::varchar(3)",
       p.Descripcion AS "Parada::varchar(50)",
       strftime('%d/%m/%Y', datetime(@Salida, '+' || coalesce(h.MinutosSalida, 0) || ' minutes')) AS "Fecha::varchar(10)",
       strftime('%H:%M', datetime(@Salida, '+' || coalesce(h.MinutosSalida, 0) || ' minutes')) AS "Hora::varchar(5)",
       CASE WHEN EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = @Id AND t.Estado = 'V'
                            AND rp.Orden IN (t.OrdenDesde, t.OrdenHasta)) THEN 1
            WHEN EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = @Id AND t.Estado = 'R'
                            AND rp.Orden IN (t.OrdenDesde, t.OrdenHasta)) THEN 2
            WHEN rp.Orden = 1 AND EXISTS (SELECT 1 FROM ServiciosStock s WHERE s.ServicioId = @Id AND s.Butacas > 0) THEN 3
            ELSE 0 END AS "Est.::int",
       '' AS " ::varchar(1)",
       0 AS "Tramo::int",
       coalesce(p.Provincia, '') AS "Provincia::varchar(50)",
       coalesce(p.Abreviatura, '') AS "Abrev.::varchar(10)",
       coalesce(p.Localidad, '') AS "Localidad::varchar(50)",
       coalesce(h.Kms - lag(h.Kms) OVER (ORDER BY rp.Orden), 0) AS "Kms::int",
       coalesce(h.MinutosSalida - h.MinutosLlegada, 0) AS "Espera::int"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
  LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
 WHERE rp.Recorrido = @Recorrido AND @Id IS NOT NULL
 ORDER BY rp.Orden;
SELECT CASE WHEN trim(@Empresa) = 'ZOL' THEN 1 ELSE 0 END AS "PermiteTramosNegativos::int";
