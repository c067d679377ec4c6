-- The passengers of the demo services, one by one, from the seats the sales
-- module sold and reserved (ServiciosButacasTramos) and held in stock
-- (ServiciosButacas): two tickets to a sale, every thirteenth one issued on
-- a pass ("A"), a few boarding a stop later than they bought; each
-- reservation a sale of its own; the standing passengers each service
-- counts (Parados) and, on every seventh sold service, an insurance place.
-- The transfer and reseating switches of each company come last.

CREATE TEMP TABLE DemoPasajerosTramos AS
SELECT t.ServicioId, t.Butaca, t.OrdenDesde, t.OrdenHasta, t.Estado, s.Fecha, s.Recorrido,
       ROW_NUMBER() OVER (ORDER BY t.ServicioId, t.Butaca, t.OrdenDesde) AS n,
       ROW_NUMBER() OVER (PARTITION BY t.ServicioId, t.Estado ORDER BY t.Butaca, t.OrdenDesde) AS k
  FROM ServiciosButacasTramos t
  JOIN Servicios s ON s.ServicioId = t.ServicioId;

INSERT INTO ServiciosPasajeros (ServicioId, Tipo, Numero, Item, Transaccion, Butaca, Seguro, ParadaOrigen,
                                ParadaDestino, Embarque, ServicioIdOriginal, ButacaOriginal, ParadaOrigenOriginal,
                                ParadaDestinoOriginal, EmbarqueOriginal)
SELECT x.ServicioId,
       CASE WHEN x.Estado = 'R' THEN 'R' WHEN x.n % 13 = 0 THEN 'A' ELSE 'B' END,
       CASE WHEN x.Estado = 'R' THEN 500000 ELSE 100000 END + x.n,
       CASE WHEN x.Estado = 'R' THEN 1 ELSE 2 - x.k % 2 END,
       CASE WHEN x.Estado = 'R' THEN 500000 + x.n ELSE 7000000 + x.ServicioId * 100 + (x.k + 1) / 2 END,
       x.Butaca, 0, o.Parada, d.Parada,
       datetime(x.Fecha, '+' || ho.MinutosSalida || ' minutes'),
       x.ServicioId, x.Butaca,
       coalesce(CASE WHEN x.Estado = 'V' AND x.n % 17 = 0 THEN a.Parada END, o.Parada), d.Parada,
       datetime(x.Fecha, '+' || coalesce(CASE WHEN x.Estado = 'V' AND x.n % 17 = 0 THEN ha.MinutosSalida END,
                                         ho.MinutosSalida) || ' minutes')
  FROM DemoPasajerosTramos x
  JOIN RecorridosParadas o ON o.Recorrido = x.Recorrido AND o.Orden = x.OrdenDesde
  JOIN RecorridosParadas d ON d.Recorrido = x.Recorrido AND d.Orden = x.OrdenHasta
  JOIN RecorridosHorarios ho ON ho.Recorrido = x.Recorrido AND ho.Orden = x.OrdenDesde
  LEFT JOIN RecorridosParadas a ON a.Recorrido = x.Recorrido AND a.Orden = x.OrdenDesde - 1
  LEFT JOIN RecorridosHorarios ha ON ha.Recorrido = x.Recorrido AND ha.Orden = x.OrdenDesde - 1;

-- Stock seats over the whole journey.
INSERT INTO ServiciosPasajeros (ServicioId, Tipo, Numero, Item, Transaccion, Butaca, Seguro, ParadaOrigen,
                                ParadaDestino, Embarque, Agencia, ServicioIdOriginal, ButacaOriginal,
                                ParadaOrigenOriginal, ParadaDestinoOriginal, EmbarqueOriginal)
SELECT k.ServicioId, 'S', 900000 + ROW_NUMBER() OVER (ORDER BY k.ServicioId, k.Butaca), 1, 0, k.Butaca, 0,
       o.Parada, d.Parada, s.Fecha, k.AgenciaStock, k.ServicioId, k.Butaca, o.Parada, d.Parada, s.Fecha
  FROM ServiciosButacas k
  JOIN Servicios s ON s.ServicioId = k.ServicioId
  JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido AND o.Orden = 1
  JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido
                          AND d.Orden = (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
 WHERE k.AgenciaStock IS NOT NULL;

-- Standing passengers (as many as the service counts) and insurance places,
-- from the first stop, or from the second on every other one, to the last.
CREATE TEMP TABLE DemoPasajerosSinButaca AS
WITH RECURSIVE Cupo(ServicioId, i) AS (
    SELECT ServicioId, 1 FROM Servicios WHERE Parados > 0 AND Recorrido IS NOT NULL AND Estado IN ('AC', 'IN')
    UNION ALL
    SELECT c.ServicioId, c.i + 1 FROM Cupo c JOIN Servicios s ON s.ServicioId = c.ServicioId WHERE c.i < s.Parados)
SELECT ServicioId, 0 AS Seguro, i FROM Cupo
UNION ALL
SELECT ServicioId, 1, 1 FROM Servicios
 WHERE ServicioId % 7 = 0 AND Vendidos > 0 AND Recorrido IS NOT NULL AND Estado IN ('AC', 'IN');

INSERT INTO ServiciosPasajeros (ServicioId, Tipo, Numero, Item, Transaccion, Butaca, Seguro, ParadaOrigen,
                                ParadaDestino, Embarque, ServicioIdOriginal, ButacaOriginal, ParadaOrigenOriginal,
                                ParadaDestinoOriginal, EmbarqueOriginal)
SELECT p.ServicioId, 'B', 800000 + ROW_NUMBER() OVER (ORDER BY p.ServicioId, p.Seguro, p.i), 1,
       8000000 + ROW_NUMBER() OVER (ORDER BY p.ServicioId, p.Seguro, p.i), 0, p.Seguro, o.Parada, d.Parada,
       datetime(s.Fecha, '+' || h.MinutosSalida || ' minutes'), p.ServicioId, 0, o.Parada, d.Parada,
       datetime(s.Fecha, '+' || h.MinutosSalida || ' minutes')
  FROM DemoPasajerosSinButaca p
  JOIN Servicios s ON s.ServicioId = p.ServicioId
  JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido AND o.Orden = 1 + (p.i + 1) % 2
  JOIN RecorridosHorarios h ON h.Recorrido = s.Recorrido AND h.Orden = o.Orden
  JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido
                          AND d.Orden = (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido);

DROP TABLE DemoPasajerosTramos;
DROP TABLE DemoPasajerosSinButaca;

-- The transfer's switches: whether a ticket may take another origin or
-- destination stop when its own is not on the receiving service, and how
-- many standing passengers a service may carry.
INSERT INTO ParametrosGeneralesTrafico (Empresa, Categoria, Parametro, Descripcion, IntEsCheck, ValorInt) VALUES
    ('ZOL', 'TRASPASO', 'CAMBIAORI', 'Un pasaje traspasado puede cambiar su origen', '1', 1),
    ('ZOL', 'TRASPASO', 'CAMBIADES', 'Un pasaje traspasado puede cambiar su destino', '1', 1),
    ('ZOL', 'TRASPASO', 'PARADOSMAX', 'Cantidad de parados permitidos por servicio', '0', 2),
    ('RPA', 'TRASPASO', 'CAMBIAORI', 'Un pasaje traspasado puede cambiar su origen', '1', 0),
    ('RPA', 'TRASPASO', 'CAMBIADES', 'Un pasaje traspasado puede cambiar su destino', '1', 0),
    ('RPA', 'TRASPASO', 'PARADOSMAX', 'Cantidad de parados permitidos por servicio', '0', 0);
