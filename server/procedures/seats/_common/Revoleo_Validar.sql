-- The refusals of a seat-move batch resolved in PasajerosMovidos for
-- services @Id1 and @Id2 (NULL: one service): a row of another service, a
-- row that names no passenger, passengers of the services left out or sent
-- twice, a passenger that would gain or lose its seat, a seat moved to that
-- is not on the seat map (every seat, when the batch brings a new map in
-- @MapaDistribucion), stops that are not on the journey in their order, and
-- a seat taken twice over one stretch. Reads @MapaDistribucion.
SELECT 10 AS "@refuse", 'Hay pasajes de otros servicios entre los que se traspasan' AS "@message"
 WHERE EXISTS (SELECT 1 FROM PasajerosMovidos
                WHERE ServicioCarga IS NULL OR ServicioId IS NULL
                   OR ServicioCarga NOT IN (@Id1, coalesce(@Id2, @Id1)) OR ServicioId NOT IN (@Id1, coalesce(@Id2, @Id1)));
SELECT 11 AS "@refuse", 'El pasaje ' || Numero || ' ya no está en su servicio' AS "@message"
  FROM PasajerosMovidos WHERE PasajeroId IS NULL ORDER BY Fila LIMIT 1;
SELECT 12 AS "@refuse",
       'Los pasajeros de los servicios cambiaron mientras se los traspasaba. Vuelva a realizar el traspaso' AS "@message"
 WHERE (SELECT count(*) FROM PasajerosMovidos) <> (SELECT count(DISTINCT PasajeroId) FROM PasajerosMovidos)
    OR (SELECT count(*) FROM PasajerosMovidos)
       <> (SELECT count(*) FROM ServiciosPasajeros WHERE ServicioId IN (@Id1, coalesce(@Id2, @Id1)));
SELECT 13 AS "@refuse", 'El pasaje ' || m.Numero || ' no puede ganar ni perder su butaca' AS "@message"
  FROM PasajerosMovidos m JOIN ServiciosPasajeros p ON p.PasajeroId = m.PasajeroId
 WHERE (m.Butaca > 0) <> (p.Butaca > 0) ORDER BY m.Fila LIMIT 1;
SELECT 14 AS "@refuse", 'La butaca ' || m.Butaca || ' no existe en el plano del servicio' AS "@message"
  FROM PasajerosMovidos m JOIN ServiciosPasajeros p ON p.PasajeroId = m.PasajeroId
 WHERE m.Butaca > 0 AND (@MapaDistribucion IS NOT NULL OR m.ServicioId <> p.ServicioId OR m.Butaca <> p.Butaca)
   AND NOT EXISTS (SELECT 1 FROM DistribucionesButacas b
                    WHERE b.Empresa = m.MapaEmpresa AND b.Distribucion = m.MapaDistribucion
                      AND trim(b.Texto) <> '' AND trim(b.Texto) NOT GLOB '*[^0-9]*'
                      AND CAST(trim(b.Texto) AS INT) = m.Butaca)
 ORDER BY m.Fila LIMIT 1;
SELECT 15 AS "@refuse", 'El pasaje ' || Numero || ' no tiene su origen y su destino en el recorrido del servicio'
           AS "@message"
  FROM PasajerosMovidos WHERE OrdenDesde IS NULL OR OrdenHasta IS NULL ORDER BY Fila LIMIT 1;
SELECT 16 AS "@refuse", 'La butaca ' || a.Butaca || ' quedaría ocupada dos veces en un mismo tramo' AS "@message"
  FROM PasajerosMovidos a
  JOIN PasajerosMovidos b ON b.ServicioId = a.ServicioId AND b.Butaca = a.Butaca AND b.Fila > a.Fila
                         AND a.OrdenDesde < b.OrdenHasta AND b.OrdenDesde < a.OrdenHasta
 WHERE a.Butaca > 0 ORDER BY a.Fila LIMIT 1;
