-- Reads @Empresa, @Servicio and @Salida (the departure "dd/mm/yyyy hh:nn")
-- and the flags @ConComentario (the header comment), @PorButaca, @PorParada
-- and @Gastos. Sets @Id (the dated service) and answers the route sheet's
-- rows by section (Seccion), in order: the header comment, the crew and
-- bus, the messages marked for the route sheet, the journey's stops with
-- their times and kilometres, the passengers by seat and by boarding stop, and the lines
-- of the expense settlement.
SELECT date(substr(trim(@Salida), 7, 4) || '-' || substr(trim(@Salida), 4, 2) || '-' || substr(trim(@Salida), 1, 2))
       || ' ' || substr(trim(@Salida), 12, 5) || ':00' AS "@Partida";
SELECT (SELECT ServicioId FROM Servicios WHERE Empresa = codigo(@Empresa) AND Servicio = trim(coalesce(@Servicio, ''))
           AND Fecha = @Partida) AS "@Id";
-- The header comment and the messages are free texts: each goes in lines
-- of at most 70 characters, broken at its own line breaks and at blanks.
WITH RECURSIVE
  textos(o, n, Seccion, Item, Texto) AS (
    SELECT 1, 0, 'Comentario', '', c.Comentario
      FROM ServiciosHojaRutaCabecera c WHERE @ConComentario AND c.ServicioId = @Id
    UNION ALL
    SELECT 3, c.Orden, 'Mensajes', 'Mensaje ' || c.Orden, c.Comentario
      FROM ServiciosComentarios c WHERE c.ServicioId = @Id AND c.HojaRuta = 'S'),
  lineas(o, n, Seccion, Item, k, Linea, Resto) AS (
    SELECT o, n, Seccion, Item, 0, NULL, replace(Texto, char(13), '') || char(10) FROM textos
    UNION ALL
    SELECT o, n, Seccion, Item, k + 1, trim(substr(Resto, 1, instr(Resto, char(10)) - 1)),
           substr(Resto, instr(Resto, char(10)) + 1)
      FROM lineas WHERE Resto <> ''),
  renglones(o, n, Seccion, Item, k, j, Renglon, Resto) AS (
    SELECT o, n, Seccion, Item, k, 0, NULL, Linea FROM lineas WHERE k > 0 AND Linea <> ''
    UNION ALL
    -- A line longer than 70 breaks at its last blank within 71 characters (at 70 without one).
    SELECT o, n, Seccion, Item, k, j + 1,
           CASE WHEN length(Resto) <= 70 THEN Resto
                ELSE rtrim(substr(Resto, 1, CASE WHEN length(rtrim(substr(Resto, 1, 71), replace(substr(Resto, 1, 71), ' ', ''))) > 1 THEN length(rtrim(substr(Resto, 1, 71), replace(substr(Resto, 1, 71), ' ', ''))) - 1 ELSE 70 END)) END,
           CASE WHEN length(Resto) <= 70 THEN ''
                ELSE ltrim(substr(Resto, CASE WHEN length(rtrim(substr(Resto, 1, 71), replace(substr(Resto, 1, 71), ' ', ''))) > 1 THEN length(rtrim(substr(Resto, 1, 71), replace(substr(Resto, 1, 71), ' ', ''))) - 1 ELSE 70 END + 1)) END
      FROM renglones WHERE Resto <> ''),
  -- The seats taken on the service, each with its boarding and alighting stops.
  tramos(Butaca, OrdenDesde, Estado, Sube, Baja) AS (
    SELECT t.Butaca, t.OrdenDesde, t.Estado, coalesce(po.Descripcion, ''), coalesce(pd.Descripcion, '')
      FROM Servicios s
      JOIN ServiciosButacasTramos t ON t.ServicioId = s.ServicioId
      LEFT JOIN RecorridosParadas ro ON ro.Recorrido = s.Recorrido AND ro.Orden = t.OrdenDesde
      LEFT JOIN Paradas po ON po.Parada = ro.Parada
      LEFT JOIN RecorridosParadas rd ON rd.Recorrido = s.Recorrido AND rd.Orden = t.OrdenHasta
      LEFT JOIN Paradas pd ON pd.Parada = rd.Parada
     WHERE s.ServicioId = @Id)
SELECT Seccion AS "Seccion::varchar(40)", Item AS "Item::varchar(60)", Detalle AS "Detalle::varchar(1800)",
       Sube AS "Sube::varchar(50)", Baja AS "Baja::varchar(50)"
  FROM (
    SELECT r.o, r.n * 100000 + r.k * 1000 + r.j AS n, r.Seccion, CASE WHEN r.k = 1 AND r.j = 1 THEN r.Item ELSE '' END AS Item,
           r.Renglon AS Detalle, '' AS Sube, '' AS Baja
      FROM renglones r WHERE r.j > 0
    UNION ALL
    SELECT 2, k.n, 'Tripulación y unidad', k.Item, k.Detalle, '', ''
      FROM (SELECT 0 AS n, 'Servicio' AS Item, 'Vacío de línea' AS Detalle
              FROM Servicios s WHERE s.ServicioId = @Id AND s.Estado = 'VL'
            UNION ALL
            SELECT 1, 'Conductor 1', p.Apellido || ', ' || p.Nombres || ' (legajo ' || p.Legajo || ')'
              FROM Servicios s JOIN Personal p ON p.Legajo = s.Chofer1 WHERE s.ServicioId = @Id
            UNION ALL
            SELECT 2, 'Conductor 2', p.Apellido || ', ' || p.Nombres || ' (legajo ' || p.Legajo || ')'
              FROM Servicios s JOIN Personal p ON p.Legajo = s.Chofer2 WHERE s.ServicioId = @Id
            UNION ALL
            SELECT 3, 'Auxiliar', p.Apellido || ', ' || p.Nombres || ' (legajo ' || p.Legajo || ')'
              FROM Servicios s JOIN Personal p ON p.Legajo = s.Azafata WHERE s.ServicioId = @Id
            UNION ALL
            SELECT 4, 'Unidad', 'Interno ' || s.Interno || coalesce(' - ' || u.Patente, '')
              FROM Servicios s LEFT JOIN Internos u ON u.Empresa = s.EmpresaInterno AND u.Interno = s.Interno
             WHERE s.ServicioId = @Id AND s.Interno IS NOT NULL) k
    UNION ALL
    SELECT 4, rp.Orden, 'Recorrido', printf('%03d', p.Parada) || ' ' || p.Descripcion,
           CASE WHEN h.MinutosLlegada IS NULL THEN ''
                ELSE 'Llega ' || strftime('%d/%m %H:%M', s.Fecha, '+' || h.MinutosLlegada || ' minutes')
                     || '  Sale ' || strftime('%d/%m %H:%M', s.Fecha, '+' || h.MinutosSalida || ' minutes')
                     || '  Km ' || h.Kms END,
           '', ''
      FROM Servicios s
      JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
      JOIN Paradas p ON p.Parada = rp.Parada
      LEFT JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
     WHERE s.ServicioId = @Id
    UNION ALL
    SELECT 5, t.Butaca * 100 + t.OrdenDesde, 'Pasajeros por butaca', 'Butaca ' || t.Butaca,
           CASE t.Estado WHEN 'V' THEN 'Vendida' ELSE 'Reservada' END, t.Sube, t.Baja
      FROM tramos t WHERE @PorButaca
    UNION ALL
    SELECT 6, t.OrdenDesde * 1000 + t.Butaca, 'Pasajeros por parada', 'Sube en ' || t.Sube,
           'Butaca ' || t.Butaca || CASE t.Estado WHEN 'V' THEN '' ELSE ' (reservada)' END, t.Sube, t.Baja
      FROM tramos t WHERE @PorParada
    UNION ALL
    SELECT 7, g.n, 'Rendición de gastos', g.Item, '$ ______________', '', ''
      FROM (SELECT 1 AS n, 'Combustible' AS Item UNION ALL SELECT 2, 'Peajes' UNION ALL SELECT 3, 'Viáticos'
            UNION ALL SELECT 4, 'Otros gastos' UNION ALL SELECT 5, 'Total rendido') g
     WHERE @Gastos AND @Id IS NOT NULL)
 ORDER BY o, n;
