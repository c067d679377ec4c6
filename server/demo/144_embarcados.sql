-- Demo boarding: the tickets the sales module sold on the seats of the
-- services from three days ago to two weeks ahead, one per sold seat
-- stretch (remote, local and ticket-machine sales, void and returned
-- tickets, insurance tickets, some to be paid on boarding), open tickets,
-- passes with coupons used, the issuing companies outside the system, each
-- company's checks of open tickets, a boarding-list configuration, and the
-- boarded lists of two services of yesterday, the first with boardings in
-- every state. Boarding stays open on the services of yesterday and today
-- that have arrived. Deterministic: every value comes from a row's number.

UPDATE Servicios SET Embarque = 'A'
 WHERE Estado = 'AC' AND Llegada <= getdate() AND Fecha >= datetime(getdate(), 'start of day', '-1 days');

INSERT INTO EmpresasEmisorasExternas (Codigo, Descripcion) VALUES
    ('AGB', 'Transportes Aguaribay'), ('CRD', 'Viajes Cardón'), ('NDU', 'Expreso Ñandú'), ('TAL', 'Micros del Tala');

-- Zolm checks an open ticket's quality and the service's end stops; Rápido
-- Pampeano its exact direction.
INSERT INTO EmbarcadosValidaciones (Empresa, ValidaParada, ValidaSentido, ValidaCalidad) VALUES
    ('ZOL', 1, 0, 1), ('RPA', 0, 1, 0);

-- Zolm shows every column of the boarding list, passes included; Rápido
-- Pampeano has no configuration of its own.
INSERT INTO EmbarcadosParametros (Empresa, AltaFecha, AltaUsuario)
VALUES ('ZOL', datetime(getdate(), 'start of day', '-10 days', '+11 hours'), 'SUPERV');
INSERT INTO EmbarcadosParametrosColumnas (Empresa, Columna, Orden, Visible, Opcional) VALUES
    ('ZOL', 'LB', 1, 1, 0), ('ZOL', 'BE', 2, 1, 0), ('ZOL', 'Abono', 3, 1, 1), ('ZOL', 'Cup', 4, 1, 1),
    ('ZOL', 'Empresa', 5, 1, 1), ('ZOL', 'Agencia', 6, 1, 1), ('ZOL', 'Origen', 7, 1, 0),
    ('ZOL', 'Destino', 8, 1, 0), ('ZOL', 'But', 9, 1, 1), ('ZOL', 'Calidad', 10, 1, 1), ('ZOL', 'Importe', 11, 1, 0),
    ('ZOL', 'FechaVenta', 12, 1, 1), ('ZOL', 'FechaServicio', 13, 1, 1), ('ZOL', 'Servicio', 14, 1, 1);

-- ---- tickets

-- One ticket per sold seat and stretch, numbered in service and seat order,
-- each sold before now.
CREATE TEMP TABLE DemoBoletos AS
SELECT ROW_NUMBER() OVER (ORDER BY t.ServicioId, t.Butaca, t.OrdenDesde) AS n, t.ServicioId, t.Butaca,
       t.OrdenDesde, t.OrdenHasta, s.Empresa, s.Recorrido, s.Distribucion, s.Calidad AS CalidadServicio, s.Fecha,
       s.AgenciaTrafico
  FROM ServiciosButacasTramos t JOIN Servicios s ON s.ServicioId = t.ServicioId
 WHERE t.Estado = 'V' AND s.Recorrido IS NOT NULL
   AND s.Fecha >= datetime(getdate(), 'start of day', '-3 days') AND s.Fecha < datetime(getdate(), 'start of day', '+15 days');

CREATE TEMP TABLE DemoBoletosDatos AS
SELECT d.*,
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = d.Recorrido AND rp.Orden = d.OrdenDesde) AS Origen,
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = d.Recorrido AND rp.Orden = d.OrdenHasta) AS Destino,
       coalesce((SELECT cs.Calidad FROM DistribucionesButacas b
                   JOIN Calidades c ON c.Calidad = b.Calidad
                   JOIN CalidadesServicios cs ON cs.Empresa = d.Empresa AND cs.Descripcion = c.Descripcion
                  WHERE b.Empresa = d.Empresa AND b.Distribucion = d.Distribucion AND b.Color = 16777088
                    AND CAST(b.Texto AS INT) = d.Butaca), d.CalidadServicio, '') AS Calidad,
       coalesce((SELECT h.Kms FROM RecorridosHorarios h WHERE h.Recorrido = d.Recorrido AND h.Orden = d.OrdenHasta), 0)
     - coalesce((SELECT h.Kms FROM RecorridosHorarios h WHERE h.Recorrido = d.Recorrido AND h.Orden = d.OrdenDesde), 0) AS Kms
  FROM DemoBoletos d;

INSERT INTO Boletos (Empresa, Boleto, BoletoInt, Agencia, ServicioId, Origen, Destino, Butaca, Calidad, Importe,
                     FechaVenta, Vendido, Remota, IVM, Anulado, Devuelto, EsSeguro, Usuario)
SELECT d.Empresa, 40000000 + d.n, 900000 + d.n,
       coalesce((SELECT min(a.Agencia) FROM Agencias a
                  WHERE a.Parada = d.Origen AND a.Empresa = d.Empresa AND a.EsTrafico = 'N' AND a.Activa = 'S'),
                d.AgenciaTrafico, ''),
       d.ServicioId, d.Origen, d.Destino, d.Butaca, d.Calidad,
       max(coalesce((SELECT t.Minimo FROM Tarifas t WHERE t.Empresa = d.Empresa AND t.Calidad = d.Calidad
                        AND t.TarifaDefault = 1 AND t.FormaPago = '' AND t.Entidad = '' AND t.Agencia = ''), 3000),
           round(d.Kms * coalesce((SELECT t.ValorKm FROM Tarifas t WHERE t.Empresa = d.Empresa AND t.Calidad = d.Calidad
                                      AND t.TarifaDefault = 1 AND t.FormaPago = '' AND t.Entidad = ''
                                      AND t.Agencia = ''), 40), 0)),
       min(datetime(d.Fecha, '-' || (1 + d.n % 20) || ' days', '-' || (d.n * 37 % 600) || ' minutes'),
           datetime(getdate(), '-' || (1 + d.n * 37 % 600) || ' minutes')),
       CASE WHEN d.n % 23 = 4 THEN 0 ELSE 1 END,
       CASE WHEN d.n % 5 = 0 AND d.n % 23 <> 4 THEN 1 ELSE 0 END,
       CASE WHEN d.n % 17 = 3 AND d.n % 5 <> 0 THEN 1 ELSE 0 END,
       CASE WHEN d.n % 31 = 7 THEN 1 ELSE 0 END,
       CASE WHEN d.n % 29 = 11 AND d.n % 31 <> 7 THEN 1 ELSE 0 END,
       CASE WHEN d.n % 37 = 5 THEN 1 ELSE 0 END,
       CASE WHEN d.n % 5 = 0 THEN 'WEB' ELSE 'VENTAS' END
  FROM DemoBoletosDatos d
 WHERE d.Origen IS NOT NULL AND d.Destino IS NOT NULL;

-- The services whose boarding the demo shows: the first two of Zolm of
-- yesterday with a dozen tickets sold (the first with its boarded list, the
-- second with one of its tickets boarded on the first), and for the open
-- tickets and passes the four first services of Zolm open for boarding.
CREATE TEMP TABLE DemoEmbarque AS
SELECT 'L' AS Rol, ServicioId, ROW_NUMBER() OVER (ORDER BY Fecha, Servicio) AS k FROM (
    SELECT s.ServicioId, s.Fecha, s.Servicio FROM Servicios s
     WHERE s.Empresa = 'ZOL' AND s.Embarque = 'A' AND s.Fecha < datetime(getdate(), 'start of day')
       AND (SELECT count(*) FROM Boletos b WHERE b.ServicioId = s.ServicioId) >= 12
     ORDER BY s.Fecha, s.Servicio LIMIT 2)
UNION ALL
SELECT 'A', ServicioId, ROW_NUMBER() OVER (ORDER BY Fecha, Servicio) FROM (
    SELECT s.ServicioId, s.Fecha, s.Servicio FROM Servicios s
     WHERE s.Empresa = 'ZOL' AND s.Embarque = 'A' AND s.Recorrido IS NOT NULL
     ORDER BY s.Fecha, s.Servicio LIMIT 4);

-- Open tickets on the stretch of those four: in the service's direction and
-- quality, the other way round, and the other way round in a quality no seat of theirs has.
WITH Abiertos AS (
    SELECT e.k, s.Empresa, s.Calidad,
           (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS Primera,
           (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) AS Ultima,
           s.AgenciaTrafico, s.Fecha
      FROM DemoEmbarque e JOIN Servicios s ON s.ServicioId = e.ServicioId WHERE e.Rol = 'A'),
Formas(f) AS (VALUES (1), (2), (3))
INSERT INTO Boletos (Empresa, Boleto, BoletoInt, Agencia, ServicioId, Origen, Destino, Butaca, Calidad, Importe,
                     FechaVenta, Vendido, EsAbierto, Usuario)
SELECT a.Empresa, 45000000 + a.k * 10 + f.f, 950000 + a.k * 10 + f.f, a.AgenciaTrafico, NULL,
       CASE f.f WHEN 1 THEN a.Primera ELSE a.Ultima END, CASE f.f WHEN 1 THEN a.Ultima ELSE a.Primera END, 0,
       CASE f.f WHEN 3 THEN CASE a.Calidad WHEN 'CS' THEN 'EJ' ELSE 'CS' END ELSE a.Calidad END,
       25000 + 1500 * a.k, datetime(a.Fecha, '-' || (20 + a.k * 3) || ' days'), 1, 1, 'VENTAS'
  FROM Abiertos a CROSS JOIN Formas f;

-- ---- passes

-- Five passes of Zolm on the stretch of the first service open for boarding
-- (the fourth suspended, the fifth out of date) and two of Rápido Pampeano.
WITH Base AS (
    SELECT s.Empresa, s.Calidad, s.AgenciaTrafico, s.Fecha,
           (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS Primera,
           (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) AS Ultima
      FROM DemoEmbarque e JOIN Servicios s ON s.ServicioId = e.ServicioId WHERE e.Rol = 'A' AND e.k = 1),
Pases(p) AS (VALUES (1), (2), (3), (4), (5))
INSERT INTO Abonos (Empresa, Abono, Titular, Origen, Destino, Calidad, Cupones, Importe, Agencia, FechaVenta,
                    Vencimiento, Estado)
SELECT b.Empresa, 50000 + p.p,
       CASE p.p WHEN 1 THEN 'GÓMEZ, MARÍA LAURA' WHEN 2 THEN 'FERNÁNDEZ, JUAN PABLO' WHEN 3 THEN 'RUIZ, ANA BELÉN'
                WHEN 4 THEN 'SOSA, CARLOS' ELSE 'PEREYRA, LUCÍA' END,
       b.Primera, b.Ultima, b.Calidad, 20, 18500, b.AgenciaTrafico, datetime(getdate(), 'start of day', '-30 days'),
       CASE p.p WHEN 5 THEN datetime(getdate(), 'start of day', '-5 days') ELSE datetime(getdate(), 'start of day', '+60 days') END,
       CASE p.p WHEN 4 THEN 'S' ELSE 'A' END
  FROM Base b CROSS JOIN Pases p;
INSERT INTO Abonos (Empresa, Abono, Titular, Origen, Destino, Calidad, Cupones, Importe, Agencia, FechaVenta,
                    Vencimiento, Estado) VALUES
    ('RPA', 60001, 'MARTÍNEZ, DIEGO', 104, 171, 'CO', 10, 9800, 'BBL001', datetime(getdate(), 'start of day', '-20 days'),
     datetime(getdate(), 'start of day', '+40 days'), 'A'),
    ('RPA', 60002, 'LÓPEZ, VALERIA', 104, 103, 'SC', 10, 11200, 'BBL001', datetime(getdate(), 'start of day', '-20 days'),
     datetime(getdate(), 'start of day', '+40 days'), 'A');

-- The first three coupons of the first pass were used two days ago.
INSERT INTO AbonosItems (Empresa, Abono, Cupon, ServicioId, Butaca, Calidad, Origen, Destino, FechaPartida, Agencia,
                         AgenciaTerminal, Usuario, Fecha)
SELECT a.Empresa, a.Abono, c.c, c.ServicioId, 0, a.Calidad, a.Origen, a.Destino, c.Fecha, a.Agencia, 'RET001', 'SUPERV',
       c.Fecha
  FROM Abonos a
  CROSS JOIN (SELECT ServicioId, Fecha, ROW_NUMBER() OVER (ORDER BY Fecha, Servicio) AS c FROM Servicios
               WHERE Empresa = 'ZOL' AND Fecha < datetime(getdate(), 'start of day', '-1 days')
               ORDER BY Fecha, Servicio LIMIT 3) c
 WHERE a.Empresa = 'ZOL' AND a.Abono = 50001;

-- ---- boarded lists

-- The first service's list: its sold tickets but every fourth, one local
-- sale charged 500 more on board, a number the sales data lacks taken from
-- an outside company, a ticket sold on board, a pass coupon, and a ticket of
-- the second service (which is then a duplicate in that one's list).
CREATE TEMP TABLE DemoLista AS
SELECT (SELECT ServicioId FROM DemoEmbarque WHERE Rol = 'L' AND k = 1) AS Primero,
       (SELECT ServicioId FROM DemoEmbarque WHERE Rol = 'L' AND k = 2) AS Segundo;

INSERT INTO Boletos (Empresa, Boleto, BoletoInt, Agencia, ServicioId, Origen, Destino, Butaca, Calidad, Importe,
                     FechaVenta, Vendido, VentaABordo, AgenciaTerminal, Usuario)
SELECT 'ZOL', 47000002, 0, s.AgenciaTrafico, s.ServicioId,
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1),
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1),
       0, s.Calidad, 21000, datetime(s.Fecha, '+2 minutes'), 1, 1, s.AgenciaTrafico, 'SUPERV'
  FROM Servicios s WHERE s.ServicioId = (SELECT Primero FROM DemoLista);

INSERT INTO BoletosEmbarcados (ServicioId, Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta,
                               FechaServicio, Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad,
                               EmpresaEmisoraExt, EsAbierto, EsAbono, FechaAlta, UsuarioAlta)
SELECT l.Primero, b.Empresa, b.Boleto, b.Agencia, b.Origen, b.Destino,
       b.Importe + CASE WHEN b.Boleto = (SELECT min(x.Boleto) FROM Boletos x WHERE x.ServicioId = l.Primero
                                          AND x.Remota = 0 AND x.IVM = 0 AND x.Vendido = 1 AND x.Anulado = 0
                                          AND x.Devuelto = 0 AND x.VentaABordo = 0 AND x.Boleto % 4 <> 0)
                  THEN 500 ELSE 0 END,
       b.Butaca, b.FechaVenta, s.Fecha, b.Anulado, b.Devuelto, 0, b.VentaABordo, 0, b.Calidad, '', 0, 0,
       datetime(getdate(), '-3 hours'), 'SUPERV'
  FROM DemoLista l JOIN Boletos b ON b.ServicioId = l.Primero JOIN Servicios s ON s.ServicioId = b.ServicioId
 WHERE (b.Boleto % 4 <> 0 AND b.Vendido = 1) OR b.VentaABordo = 1;

INSERT INTO BoletosEmbarcados (ServicioId, Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta,
                               FechaServicio, Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad,
                               EmpresaEmisoraExt, EsAbierto, EsAbono, FechaAlta, UsuarioAlta)
SELECT l.Primero, b.Empresa, b.Boleto, b.Agencia, b.Origen, b.Destino, b.Importe, b.Butaca, b.FechaVenta, s.Fecha,
       0, 0, 0, 0, 0, b.Calidad, '', 0, 0, datetime(getdate(), '-3 hours'), 'SUPERV'
  FROM DemoLista l JOIN Boletos b ON b.ServicioId = l.Segundo JOIN Servicios s ON s.ServicioId = b.ServicioId
 WHERE b.Vendido = 1 AND b.Anulado = 0 AND b.Devuelto = 0
   AND b.Boleto = (SELECT min(x.Boleto) FROM Boletos x WHERE x.ServicioId = l.Segundo AND x.Vendido = 1
                      AND x.Anulado = 0 AND x.Devuelto = 0);

INSERT INTO BoletosEmbarcados (ServicioId, Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta,
                               FechaServicio, Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad,
                               EmpresaEmisoraExt, EsAbierto, EsAbono, FechaAlta, UsuarioAlta)
SELECT l.Primero, 'ZOL', 47000001, '',
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1),
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1),
       0, 0, datetime(s.Fecha, '+1 minutes'), s.Fecha, 0, 0, 0, 0, 1, '', 'NDU', 0, 0, datetime(getdate(), '-3 hours'), 'SUPERV'
  FROM DemoLista l JOIN Servicios s ON s.ServicioId = l.Primero;

INSERT INTO AbonosItems (Empresa, Abono, Cupon, ServicioId, Butaca, Calidad, Origen, Destino, FechaPartida, Agencia,
                         AgenciaTerminal, Usuario, Fecha)
SELECT a.Empresa, a.Abono, 4, l.Primero, 0, a.Calidad, a.Origen, a.Destino, s.Fecha, a.Agencia, 'RET001', 'SUPERV',
       datetime(getdate(), '-3 hours')
  FROM DemoLista l JOIN Servicios s ON s.ServicioId = l.Primero JOIN Abonos a ON a.Empresa = 'ZOL' AND a.Abono = 50001;

INSERT INTO BoletosEmbarcados (ServicioId, Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta,
                               FechaServicio, Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad,
                               EmpresaEmisoraExt, EsAbierto, Abono, Cupon, EsAbono, AbonoEstado, FechaAlta, UsuarioAlta)
SELECT l.Primero, a.Empresa, NULL, a.Agencia, a.Origen, a.Destino, a.Importe, 0, a.FechaVenta, s.Fecha, 0, 0, 0, 1, 0,
       a.Calidad, '', 0, a.Abono, 4, 1, 'Vigente', datetime(getdate(), '-3 hours'), 'SUPERV'
  FROM DemoLista l JOIN Servicios s ON s.ServicioId = l.Primero JOIN Abonos a ON a.Empresa = 'ZOL' AND a.Abono = 50001;

INSERT INTO ServiciosEmbarcados (ServicioId, UsuarioAlta, FechaAlta)
SELECT Primero, 'SUPERV', datetime(getdate(), '-3 hours') FROM DemoLista WHERE Primero IS NOT NULL;

-- Every state on the first service's list: a boarded local sale that a
-- ticket machine issued, a sold ticket that did not board voided, and a
-- boarded remote sale that boarded the second service too (a duplicate in
-- both lists).
UPDATE Boletos SET IVM = 1
 WHERE Empresa = 'ZOL' AND Boleto = (
    SELECT max(e.Boleto) FROM DemoLista l
      JOIN BoletosEmbarcados e ON e.ServicioId = l.Primero AND e.EsAbono = 0
      JOIN Boletos b ON b.Empresa = e.Empresa AND b.Boleto = e.Boleto
     WHERE b.ServicioId = l.Primero AND b.Vendido = 1 AND b.Remota = 0 AND b.IVM = 0 AND b.Anulado = 0
       AND b.Devuelto = 0 AND b.VentaABordo = 0 AND e.Importe = b.Importe);
UPDATE Boletos SET Anulado = 1
 WHERE Empresa = 'ZOL' AND Boleto = (
    SELECT max(b.Boleto) FROM DemoLista l JOIN Boletos b ON b.ServicioId = l.Primero
     WHERE b.Vendido = 1 AND b.Remota = 0 AND b.IVM = 0 AND b.Anulado = 0 AND b.Devuelto = 0
       AND NOT EXISTS (SELECT 1 FROM BoletosEmbarcados e WHERE e.Empresa = b.Empresa AND e.Boleto = b.Boleto));
INSERT INTO BoletosEmbarcados (ServicioId, Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta,
                               FechaServicio, Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad,
                               EmpresaEmisoraExt, EsAbierto, EsAbono, FechaAlta, UsuarioAlta)
SELECT l.Segundo, b.Empresa, b.Boleto, b.Agencia, b.Origen, b.Destino, b.Importe, b.Butaca, b.FechaVenta, s.Fecha,
       0, 0, 0, 0, 0, b.Calidad, '', 0, 0, datetime(getdate(), '-2 hours'), 'SUPERV'
  FROM DemoLista l JOIN Servicios s ON s.ServicioId = l.Segundo
  JOIN Boletos b ON b.Boleto = (SELECT min(e.Boleto) FROM BoletosEmbarcados e JOIN Boletos x
                                   ON x.Empresa = e.Empresa AND x.Boleto = e.Boleto
                                WHERE e.ServicioId = l.Primero AND x.ServicioId = l.Primero AND x.Remota = 1
                                  AND x.Anulado = 0 AND x.Devuelto = 0)
 WHERE b.Empresa = 'ZOL';

DROP TABLE DemoBoletos;
DROP TABLE DemoBoletosDatos;
DROP TABLE DemoEmbarque;
DROP TABLE DemoLista;
