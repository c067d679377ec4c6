-- Puts the passengers of PasajerosMovidos where they go: each one whose
-- service, seat or stops change leaves its sold or reserved stretch
-- (ServiciosButacasTramos) or its stock seat (ServiciosButacas) and takes
-- the new one, with the boarding time of its new origin; the services'
-- sold seats and standing passengers are counted again. Reads and sets no
-- variable.
CREATE TEMP TABLE IF NOT EXISTS PasajerosAntes (
    PasajeroId INT PRIMARY KEY, ServicioId INT, Butaca INT, OrdenDesde INT, OrdenHasta INT, Tipo TEXT, Agencia TEXT);
DELETE FROM PasajerosAntes;
INSERT INTO PasajerosAntes (PasajeroId, ServicioId, Butaca, OrdenDesde, OrdenHasta, Tipo, Agencia)
SELECT p.PasajeroId, p.ServicioId, p.Butaca,
       (SELECT min(o.Orden) FROM RecorridosParadas o WHERE o.Recorrido = s.Recorrido AND o.Parada = p.ParadaOrigen),
       (SELECT min(d.Orden) FROM RecorridosParadas d WHERE d.Recorrido = s.Recorrido AND d.Parada = p.ParadaDestino
           AND d.Orden > (SELECT min(o.Orden) FROM RecorridosParadas o WHERE o.Recorrido = s.Recorrido
                             AND o.Parada = p.ParadaOrigen)),
       p.Tipo, p.Agencia
  FROM ServiciosPasajeros p
  JOIN PasajerosMovidos m ON m.PasajeroId = p.PasajeroId
  JOIN Servicios s ON s.ServicioId = p.ServicioId
 WHERE m.ServicioId <> p.ServicioId OR m.Butaca <> p.Butaca OR m.ParadaOrigen <> p.ParadaOrigen
    OR m.ParadaDestino <> p.ParadaDestino;
DELETE FROM ServiciosButacasTramos
 WHERE rowid IN (SELECT (SELECT t.rowid FROM ServiciosButacasTramos t
                          WHERE t.ServicioId = a.ServicioId AND t.Butaca = a.Butaca AND t.OrdenDesde = a.OrdenDesde
                            AND t.OrdenHasta = a.OrdenHasta AND t.Estado = CASE WHEN a.Tipo = 'R' THEN 'R' ELSE 'V' END
                          LIMIT 1)
                   FROM PasajerosAntes a WHERE a.Butaca > 0 AND a.Tipo <> 'S');
UPDATE ServiciosButacas SET AgenciaStock = NULL
 WHERE EXISTS (SELECT 1 FROM PasajerosAntes a WHERE a.Tipo = 'S' AND a.ServicioId = ServiciosButacas.ServicioId
                  AND a.Butaca = ServiciosButacas.Butaca);
INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT m.ServicioId, m.Butaca, m.OrdenDesde, m.OrdenHasta, CASE WHEN a.Tipo = 'R' THEN 'R' ELSE 'V' END
  FROM PasajerosMovidos m JOIN PasajerosAntes a ON a.PasajeroId = m.PasajeroId
 WHERE m.Butaca > 0 AND a.Tipo <> 'S';
INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT m.ServicioId, m.Butaca, 0, a.Agencia
  FROM PasajerosMovidos m JOIN PasajerosAntes a ON a.PasajeroId = m.PasajeroId
 WHERE m.Butaca > 0 AND a.Tipo = 'S'
    ON CONFLICT (ServicioId, Butaca) DO UPDATE SET AgenciaStock = excluded.AgenciaStock;
UPDATE ServiciosPasajeros
   SET ServicioId = m.ServicioId, Butaca = m.Butaca, ParadaOrigen = m.ParadaOrigen, ParadaDestino = m.ParadaDestino,
       Embarque = m.Embarque
  FROM PasajerosMovidos m
 WHERE m.PasajeroId = ServiciosPasajeros.PasajeroId
   AND ServiciosPasajeros.PasajeroId IN (SELECT PasajeroId FROM PasajerosAntes);
UPDATE Servicios
   SET Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V'),
       Parados = (SELECT count(*) FROM ServiciosPasajeros p
                   WHERE p.ServicioId = Servicios.ServicioId AND p.Butaca = 0 AND p.Seguro = 0)
 WHERE ServicioId IN (SELECT ServicioId FROM PasajerosAntes UNION SELECT ServicioId FROM PasajerosMovidos);
