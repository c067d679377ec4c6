-- Pre-links of the demo: the link rows of the services the board shows linked
-- or pre-linked, the division of the pre-linked pairs' seats, the division of
-- the pre-linked models, and free models to pre-link and pair by hand.

-- One link row per pair; service 1 is the pair's earlier departure, as the
-- board names it.
INSERT INTO ServiciosVinculaciones (Empresa, Servicio1Id, Servicio2Id, Tipo, ParadaDesde, AltaFecha, AltaUsuario)
SELECT a.Empresa, a.ServicioId, b.ServicioId, a.VinculacionEstado,
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = a.Recorrido ORDER BY rp.Orden LIMIT 1),
       min(datetime(a.Fecha, '-10 days'), datetime(getdate(), '-1 days', '+' || (a.ServicioId % 600) || ' minutes')), 'SUPERV'
  FROM Servicios a JOIN Servicios b ON b.ServicioId = a.VinculadoId
 WHERE a.VinculacionEstado IN ('P', 'V') AND b.VinculadoId = a.ServicioId
   AND (a.Fecha < b.Fecha OR (a.Fecha = b.Fecha AND a.Servicio < b.Servicio));

-- A pre-link is made before the two services sell on one coach: the seats
-- service 2 sold or stocked where service 1 uses the seat are moved to seats
-- free on both.
CREATE TEMP TABLE DemoPVUsadas AS
SELECT ServicioId, Butaca FROM ServiciosButacasTramos
UNION SELECT ServicioId, Butaca FROM ServiciosButacas WHERE AgenciaStock IS NOT NULL
UNION SELECT ServicioId, Butaca FROM ServiciosButacasEnVenta;

CREATE TEMP TABLE DemoPVMover AS
WITH Pares AS (
    SELECT v.Servicio1Id AS S1, v.Servicio2Id AS S2, s.Empresa, s.Distribucion
      FROM ServiciosVinculaciones v JOIN Servicios s ON s.ServicioId = v.Servicio2Id
     WHERE v.Tipo = 'P'
), Choques AS (
    SELECT p.S2, u.Butaca, ROW_NUMBER() OVER (PARTITION BY p.S2 ORDER BY u.Butaca) AS n
      FROM Pares p JOIN DemoPVUsadas u ON u.ServicioId = p.S2
     WHERE EXISTS (SELECT 1 FROM DemoPVUsadas x WHERE x.ServicioId = p.S1 AND x.Butaca = u.Butaca)
), Libres AS (
    SELECT p.S2, CAST(b.Texto AS INT) AS Butaca,
           ROW_NUMBER() OVER (PARTITION BY p.S2 ORDER BY CAST(b.Texto AS INT) DESC) AS n
      FROM Pares p
      JOIN DistribucionesButacas b ON b.Empresa = p.Empresa AND b.Distribucion = p.Distribucion AND b.Color = 16777088
     WHERE NOT EXISTS (SELECT 1 FROM DemoPVUsadas x WHERE x.ServicioId IN (p.S1, p.S2) AND x.Butaca = CAST(b.Texto AS INT))
)
SELECT c.S2, c.Butaca AS Viejo, l.Butaca AS Nuevo FROM Choques c JOIN Libres l ON l.S2 = c.S2 AND l.n = c.n;

UPDATE ServiciosButacasTramos
   SET Butaca = (SELECT m.Nuevo FROM DemoPVMover m WHERE m.S2 = ServiciosButacasTramos.ServicioId AND m.Viejo = ServiciosButacasTramos.Butaca)
 WHERE (ServicioId, Butaca) IN (SELECT S2, Viejo FROM DemoPVMover);
DELETE FROM ServiciosButacas
 WHERE (ServicioId, Butaca) IN (SELECT S2, Nuevo FROM DemoPVMover) AND AgenciaStock IS NULL;
UPDATE ServiciosButacas
   SET Butaca = (SELECT m.Nuevo FROM DemoPVMover m WHERE m.S2 = ServiciosButacas.ServicioId AND m.Viejo = ServiciosButacas.Butaca)
 WHERE (ServicioId, Butaca) IN (SELECT S2, Viejo FROM DemoPVMover);

-- What found no free seat was never sold: a shared coach holds no more.
-- Service 2 sold ten seats at most, so the pair leaves seats to divide.
CREATE TEMP TABLE DemoPVSobran AS
SELECT v.Servicio2Id AS S2, u.Butaca
  FROM ServiciosVinculaciones v JOIN DemoPVUsadas u ON u.ServicioId = v.Servicio1Id
 WHERE v.Tipo = 'P' AND NOT EXISTS (SELECT 1 FROM DemoPVMover m WHERE m.S2 = v.Servicio2Id AND m.Viejo = u.Butaca)
UNION
SELECT S2, Butaca FROM (
    SELECT v.Servicio2Id AS S2, u.Butaca, ROW_NUMBER() OVER (PARTITION BY v.Servicio2Id ORDER BY u.Butaca) AS n
      FROM ServiciosVinculaciones v
      JOIN (SELECT ServicioId, Butaca FROM ServiciosButacasTramos
            UNION SELECT ServicioId, Butaca FROM ServiciosButacas WHERE AgenciaStock IS NOT NULL) u ON u.ServicioId = v.Servicio2Id
     WHERE v.Tipo = 'P')
 WHERE n > 10;
DELETE FROM ServiciosButacasTramos WHERE (ServicioId, Butaca) IN (SELECT S2, Butaca FROM DemoPVSobran);
DELETE FROM ServiciosButacas WHERE (ServicioId, Butaca) IN (SELECT S2, Butaca FROM DemoPVSobran);
UPDATE Servicios
   SET Transacciones = max(0, Transacciones - Vendidos)
                       + (SELECT count(*) FROM ServiciosButacasTramos t WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V'),
       Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V')
 WHERE ServicioId IN (SELECT S2 FROM DemoPVSobran);
DROP TABLE DemoPVSobran;

-- The division: each service keeps the seats it uses; the free seats of the
-- front half go to service 1, those of the back half to service 2. The seats
-- one service keeps are stock of the other, marked 'V', held by the traffic
-- office that made the pre-link (Retiro's for ZOL).
CREATE TEMP TABLE DemoPVDivision AS
WITH Pares AS (
    SELECT v.Servicio1Id AS S1, v.Servicio2Id AS S2, s.Empresa, s.Distribucion
      FROM ServiciosVinculaciones v JOIN Servicios s ON s.ServicioId = v.Servicio1Id
     WHERE v.Tipo = 'P'
), Asientos AS (
    SELECT p.S1, p.S2, CAST(b.Texto AS INT) AS Butaca,
           max(CAST(b.Texto AS INT)) OVER (PARTITION BY p.S1) AS Ultimo
      FROM Pares p
      JOIN DistribucionesButacas b ON b.Empresa = p.Empresa AND b.Distribucion = p.Distribucion AND b.Color = 16777088
)
SELECT S1, S2, Butaca,
       CASE WHEN EXISTS (SELECT 1 FROM DemoPVUsadas u WHERE u.ServicioId = S1 AND u.Butaca = Asientos.Butaca) THEN 1
            WHEN EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = S2 AND t.Butaca = Asientos.Butaca)
              OR EXISTS (SELECT 1 FROM ServiciosButacas k WHERE k.ServicioId = S2 AND k.Butaca = Asientos.Butaca
                                                              AND k.AgenciaStock IS NOT NULL) THEN 2
            WHEN Butaca * 2 > Ultimo THEN 2 ELSE 1 END AS Lado
  FROM Asientos;

INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT CASE WHEN d.Lado = 2 THEN d.S1 ELSE d.S2 END, d.Butaca, 0,
       (SELECT g.Agencia FROM Servicios s JOIN Agencias g ON g.Empresa = s.Empresa AND g.EsCabecera = 'S'
         WHERE s.ServicioId = d.S1 ORDER BY g.Agencia <> 'RET001', g.Agencia LIMIT 1)
  FROM DemoPVDivision d WHERE true
    ON CONFLICT (ServicioId, Butaca) DO UPDATE SET AgenciaStock = excluded.AgenciaStock;
INSERT OR IGNORE INTO ServiciosButacasVinculo (ServicioId, Butaca)
SELECT CASE WHEN d.Lado = 2 THEN d.S1 ELSE d.S2 END, d.Butaca FROM DemoPVDivision d;

DROP TABLE DemoPVUsadas;
DROP TABLE DemoPVMover;
DROP TABLE DemoPVDivision;

-- Free models to pre-link and to pair by hand: the night coach to Córdoba
-- (5101) with two more of the same journey and seat map, one of them holding
-- a seat 5101 holds too, and a return from Córdoba.
INSERT INTO Modelos (Empresa, Modelo, Hora, Descripcion, Recorrido, Distribucion, Calidad, CalidadLegal, Clase,
                     TipoServicio, Provincia, EmpresaTransportista, Comentario, VigenciaDesde, VigenciaHasta, Dias,
                     Meses, HorasPactadas, KmsPactados, PlantillaReintegro, Linea, RestringirPorcentaje,
                     TipoServicioLegal, Pool, InfoPlantilla, Grupo, PuntosAPF, OrdenSalida, CodigoCNRT, Catering,
                     CNRTListaPaxAutom, TarifaTipo, IdOperador, NroOrdenSalida, AgenciaTrafico, Estado, Anulado,
                     Ida, Vuelta, PVAutomatica, AltaFecha, AltaUsuario)
SELECT m.Empresa, n.Modelo, n.Hora, n.Descripcion, n.Recorrido, m.Distribucion, m.Calidad, m.CalidadLegal, m.Clase,
       m.TipoServicio, m.Provincia, m.EmpresaTransportista, m.Comentario, m.VigenciaDesde, m.VigenciaHasta, m.Dias,
       m.Meses, m.HorasPactadas, m.KmsPactados, m.PlantillaReintegro, m.Linea, m.RestringirPorcentaje,
       m.TipoServicioLegal, m.Pool, m.InfoPlantilla, m.Grupo, m.PuntosAPF, m.OrdenSalida, m.CodigoCNRT + n.Orden,
       m.Catering, m.CNRTListaPaxAutom, m.TarifaTipo, m.IdOperador, m.NroOrdenSalida + n.Orden,
       CASE WHEN n.Recorrido = m.Recorrido THEN m.AgenciaTrafico ELSE 'COR001' END,
       'IN', 0, 0, NULL, 0, m.AltaFecha, m.AltaUsuario
  FROM Modelos m,
       (SELECT '5105' AS Modelo, '23:00' AS Hora, 'Retiro - Córdoba (refuerzo)' AS Descripcion, 101 AS Recorrido, 1 AS Orden
        UNION ALL SELECT '5107', '22:45', 'Retiro - Córdoba (rápido)', 101, 2
        UNION ALL SELECT '5106', '06:30', 'Córdoba - Retiro', 102, 3) n
 WHERE m.Empresa = 'ZOL' AND m.Modelo = '5101';

INSERT INTO ModelosPeriodos
SELECT p.Empresa, n.Modelo, p.Anio, p.Mes01, p.Mes02, p.Mes03, p.Mes04, p.Mes05, p.Mes06, p.Mes07, p.Mes08,
       p.Mes09, p.Mes10, p.Mes11, p.Mes12
  FROM ModelosPeriodos p, (SELECT '5105' AS Modelo UNION ALL SELECT '5106' UNION ALL SELECT '5107') n
 WHERE p.Empresa = 'ZOL' AND p.Modelo = '5101';

-- Fixed seats of the free models, and the division of the stored model
-- pre-links: the first model keeps the front half of the coach, the second
-- the back half, each holding the other's half marked 'V'.
INSERT INTO ModelosButacasFijas (Empresa, Modelo, Butaca, Agencia, Tipo, ParadaDesde, Origen, AltaFecha, AltaUsuario)
VALUES ('ZOL', '5101', '1', 'RET002', 'T', NULL, '', datetime(getdate(), '-20 days'), 'SUPERV'),
       ('ZOL', '5101', '2', 'RET002', 'T', NULL, '', datetime(getdate(), '-20 days'), 'SUPERV'),
       ('ZOL', '5105', '47', 'PER002', 'T', NULL, '', datetime(getdate(), '-20 days'), 'SUPERV'),
       ('ZOL', '5105', '48', 'PER002', 'T', NULL, '', datetime(getdate(), '-20 days'), 'SUPERV'),
       ('ZOL', '5107', '1', 'AZU002', 'T', NULL, '', datetime(getdate(), '-20 days'), 'SUPERV'),
       ('ZOL', '4007', '3', 'RET002', 'T', NULL, '', datetime(getdate(), '-31 days'), 'SUPERV'),
       ('ZOL', '4007', '4', 'RET002', 'T', NULL, '', datetime(getdate(), '-31 days'), 'SUPERV'),
       ('ZOL', '4009', '40', 'MDP002', 'T', NULL, '', datetime(getdate(), '-31 days'), 'SUPERV');

INSERT INTO ModelosButacasFijas (Empresa, Modelo, Butaca, Agencia, Tipo, ParadaDesde, Origen, AltaFecha, AltaUsuario)
WITH Asientos AS (
    SELECT pv.Empresa, pv.Modelo1, pv.Modelo2, pv.ParadaDesde, pv.AltaFecha, CAST(b.Texto AS INT) AS Butaca,
           max(CAST(b.Texto AS INT)) OVER (PARTITION BY pv.ModelosPreVinculacionId) AS Ultimo,
           (SELECT rp.Parada FROM Modelos m2 JOIN RecorridosParadas rp ON rp.Recorrido = m2.Recorrido
             WHERE m2.Empresa = pv.Empresa AND m2.Modelo = pv.Modelo2 ORDER BY rp.Orden LIMIT 1) AS Parada2
      FROM ModelosPreVinculaciones pv
      JOIN Modelos m1 ON m1.Empresa = pv.Empresa AND m1.Modelo = pv.Modelo1
      JOIN DistribucionesButacas b ON b.Empresa = m1.Empresa AND b.Distribucion = m1.Distribucion AND b.Color = 16777088
), Division AS (
    SELECT a.*, CASE WHEN EXISTS (SELECT 1 FROM ModelosButacasFijas s WHERE s.Empresa = a.Empresa AND s.Modelo = a.Modelo1
                                                                      AND s.Butaca = trim(a.Butaca)) THEN 1
                     WHEN EXISTS (SELECT 1 FROM ModelosButacasFijas s WHERE s.Empresa = a.Empresa AND s.Modelo = a.Modelo2
                                                                      AND s.Butaca = trim(a.Butaca)) THEN 2
                     WHEN a.Butaca * 2 > a.Ultimo THEN 2 ELSE 1 END AS Lado
      FROM Asientos a
)
SELECT Empresa, CASE WHEN Lado = 2 THEN Modelo1 ELSE Modelo2 END, printf('%d', Butaca),
       (SELECT g.Agencia FROM Agencias g WHERE g.Empresa = Division.Empresa AND g.EsCabecera = 'S'
         ORDER BY g.Agencia <> 'RET001', g.Agencia LIMIT 1), 'T',
       CASE WHEN Lado = 2 THEN ParadaDesde ELSE Parada2 END, 'V', AltaFecha, 'SUPERV'
  FROM Division;
