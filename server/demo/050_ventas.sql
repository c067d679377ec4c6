-- Sale state of the seats of the first coming services of two demo models:
-- seats sold over stretches of the journey (stop orders 1 to 4), reserved,
-- held in stock for the traffic office, and offered first.

CREATE TEMP TABLE DemoServiciosVenta AS
SELECT ServicioId, Distribucion, Empresa, ROW_NUMBER() OVER (PARTITION BY Empresa, Servicio ORDER BY Fecha) AS Orden
  FROM Servicios
 WHERE Estado = 'AC' AND Fecha >= datetime('now') AND Servicio IN ('5101', '6101')
   AND Empresa = CASE Servicio WHEN '5101' THEN 'ZOL' ELSE 'RPA' END;
DELETE FROM DemoServiciosVenta WHERE Orden > 3;

CREATE TEMP TABLE DemoAsientos AS
SELECT s.ServicioId, s.Orden, CAST(b.Texto AS INT) AS Butaca
  FROM DemoServiciosVenta s
  JOIN DistribucionesButacas b ON b.Empresa = s.Empresa AND b.Distribucion = s.Distribucion
 WHERE b.Texto GLOB '[0-9]*';

-- Fewer seats sold the further away the departure.
INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT ServicioId, Butaca, 1 + (Butaca % 2) * (Butaca % 3 = 0), CASE WHEN Butaca % 4 = 1 THEN 3 ELSE 4 END, 'V'
  FROM DemoAsientos WHERE (Butaca * 7 + Orden) % 10 < 7 - 2 * Orden;
INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT ServicioId, Butaca, 3, 4, 'V'
  FROM DemoAsientos WHERE Butaca % 4 = 1 AND (Butaca * 7 + Orden) % 10 < 7 - 2 * Orden AND Butaca % 3 = 0;
INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT ServicioId, Butaca, 1, 4, 'R'
  FROM DemoAsientos WHERE (Butaca * 7 + Orden) % 10 >= 7 - 2 * Orden AND Butaca % 11 = 3;
INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT ServicioId, Butaca, CASE WHEN Butaca BETWEEN 13 AND 16 THEN 1 ELSE 0 END,
       CASE WHEN Butaca <= 4 THEN CASE WHEN ServicioId IN (SELECT ServicioId FROM DemoServiciosVenta WHERE Empresa = 'ZOL')
                                       THEN 'RET001' ELSE 'BBL001' END END
  FROM DemoAsientos WHERE Butaca <= 4 OR Butaca BETWEEN 13 AND 16;

DROP TABLE DemoServiciosVenta;
DROP TABLE DemoAsientos;
