-- The sales module's work on the demo services with a journey: the seats
-- each has sold (Vendidos), over stretches of its journey (stop orders), a
-- seat sold again past the stop where its first passenger leaves,
-- reservations on the coming week's departures, seats held in stock for a
-- ticket office on the journey, and seats offered first. Each service
-- ranks its seats by a fixed hash: stock first, then the sold ones, then the
-- reserved ones; seats the sales module is selling right now stay free.

-- A service made from its model has sold nothing yet: it sells as the
-- board's departures do, less the further away it leaves.
CREATE TEMP TABLE DemoVentaServicios AS
SELECT s.ServicioId, s.Empresa, s.Distribucion,
       CASE WHEN s.Vendidos > 0 OR s.Estado <> 'AC' THEN s.Vendidos
            ELSE (s.ServicioId * 37 + 5) % 100 * max(0, 32 - CAST(julianday(date(s.Fecha)) - julianday(date(getdate())) AS INT))
                 * coalesce((SELECT sum(Asientos) FROM DistribucionesCalidades c
                              WHERE c.Empresa = s.Empresa AND c.Distribucion = s.Distribucion), 44) / 3200 END AS Vendidos,
       (SELECT max(rp.Orden) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido) AS Paradas,
       CAST(julianday(date(s.Fecha)) - julianday(date(getdate())) AS INT) AS Dia,
       CASE WHEN s.ServicioId % 5 = 0 AND s.Fecha >= getdate() THEN 2 ELSE 0 END AS Stock,
       coalesce((SELECT min(a.Agencia) FROM RecorridosParadas rp
                   JOIN Agencias a ON a.Parada = rp.Parada AND a.Empresa = s.Empresa AND a.EsTrafico = 'N'
                  WHERE rp.Recorrido = s.Recorrido), s.AgenciaTrafico) AS Boleteria
  FROM Servicios s
 WHERE s.Recorrido IS NOT NULL AND s.Estado IN ('AC', 'IN') AND s.Distribucion IS NOT NULL;

CREATE TEMP TABLE DemoVentaAsientos AS
SELECT v.ServicioId, v.Paradas, v.Dia, v.Stock, v.Boleteria, CAST(b.Texto AS INT) AS Butaca,
       ROW_NUMBER() OVER (PARTITION BY v.ServicioId
                          ORDER BY (CAST(b.Texto AS INT) * 7919 + v.ServicioId * 104729) % 1009, CAST(b.Texto AS INT)) AS Rango,
       COUNT(*) OVER (PARTITION BY v.ServicioId) AS Asientos,
       v.Vendidos
  FROM DemoVentaServicios v
  JOIN DistribucionesButacas b ON b.Empresa = v.Empresa AND b.Distribucion = v.Distribucion AND b.Color = 16777088
 WHERE v.Paradas >= 2
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasEnVenta e WHERE e.ServicioId = v.ServicioId AND e.Butaca = CAST(b.Texto AS INT));

-- How far each seat goes: the whole journey, up to its middle stop (sold
-- again from there on every second one), or from the second stop.
CREATE TEMP TABLE DemoVentaTramos AS
SELECT ServicioId, Butaca, Paradas, Rango, Stock, Asientos, Boleteria, Dia,
       min(Vendidos, Asientos - Stock) AS Vendidas, (Butaca * 31 + ServicioId) % 10 AS Forma,
       1 + Paradas / 2 AS Medio
  FROM DemoVentaAsientos;

INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT ServicioId, Butaca, 0, Boleteria FROM DemoVentaTramos WHERE Rango <= Stock;

INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT ServicioId, Butaca,
       CASE WHEN Forma >= 8 AND Paradas > 2 THEN 2 ELSE 1 END,
       CASE WHEN Forma IN (6, 7) AND Paradas > 2 THEN Medio ELSE Paradas END, 'V'
  FROM DemoVentaTramos WHERE Rango > Stock AND Rango <= Stock + Vendidas
UNION ALL
SELECT ServicioId, Butaca, Medio, Paradas, 'V'
  FROM DemoVentaTramos WHERE Rango > Stock AND Rango <= Stock + Vendidas AND Forma = 6 AND Paradas > 2
UNION ALL
SELECT ServicioId, Butaca, 1, Paradas, 'R'
  FROM DemoVentaTramos
 WHERE Dia BETWEEN 0 AND 7 AND Rango > Stock + Vendidas
   AND Rango <= Stock + Vendidas + max(1, (Asientos - Stock - Vendidas) / 8);

-- Seats offered first on the coming week's departures of the night coaches.
INSERT OR IGNORE INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT t.ServicioId, t.Butaca, 1, NULL
  FROM DemoVentaTramos t JOIN Servicios s ON s.ServicioId = t.ServicioId
 WHERE t.Dia BETWEEN 0 AND 7 AND s.Grupo = 'NOCT' AND t.Butaca BETWEEN 13 AND 16;

-- Each service's sold seats (Vendidos) and tickets (Transacciones, which
-- also count the tickets given back) are the ones above.
UPDATE Servicios
   SET Transacciones = (SELECT count(*) FROM ServiciosButacasTramos t WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V')
                       + max(0, Transacciones - Vendidos),
       Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V')
 WHERE ServicioId IN (SELECT ServicioId FROM DemoVentaServicios);

DROP TABLE DemoVentaServicios;
DROP TABLE DemoVentaAsientos;
DROP TABLE DemoVentaTramos;
