-- The board's demo: provinces, lines, groups, pools, qualities and types;
-- eighteen journeys (some running past midnight) with their timings; and the
-- dated services of 53 daily departures from two days back to 29 days ahead
-- of the day the database is built, in every state, with buses, crews, GPS
-- buses, return pairs, links, reinforcements, empty runs, off-line services,
-- list states, closed stops, seats in sale and locks. Deterministic: every
-- value comes from the departure's number and the day.

INSERT INTO Regiones (Region, Descripcion) VALUES
    ('BUE', 'Buenos Aires'), ('CBA', 'Córdoba'), ('SFE', 'Santa Fe'), ('MZA', 'Mendoza'), ('SJU', 'San Juan'),
    ('SLU', 'San Luis'), ('NQN', 'Neuquén'), ('RNE', 'Río Negro'), ('LPA', 'La Pampa'), ('CHU', 'Chubut'),
    ('SCR', 'Santa Cruz'), ('TDF', 'Tierra del Fuego'), ('ERI', 'Entre Ríos'), ('CTE', 'Corrientes'),
    ('MIS', 'Misiones'), ('CHA', 'Chaco'), ('FOR', 'Formosa'), ('TUC', 'Tucumán'), ('SAL', 'Salta'),
    ('JUJ', 'Jujuy'), ('SDE', 'Santiago del Estero'), ('CAT', 'Catamarca'), ('LRJ', 'La Rioja'),
    ('RMS', 'Región Metropolitana'), ('MON', 'Montevideo'), ('ASU', 'Asunción'), ('PRN', 'Paraná');

INSERT INTO Lineas (Empresa, Linea, Descripcion) VALUES
    ('ZOL', 'L010', 'Buenos Aires - Córdoba'), ('ZOL', 'L020', 'Buenos Aires - Mendoza'),
    ('ZOL', 'L030', 'Buenos Aires - Tucumán'), ('ZOL', 'L040', 'Córdoba - Mendoza'),
    ('ZOL', 'L050', 'Mendoza - Santiago de Chile'),
    ('RPA', 'P100', 'Bahía Blanca - Buenos Aires'), ('RPA', 'P200', 'Costa Atlántica'),
    ('RPA', 'P300', 'Bahía Blanca - Bariloche'), ('RPA', 'P400', 'Buenos Aires - Mar del Plata');

INSERT INTO ServiciosGrupos (Empresa, Grupo, Descripcion) VALUES
    ('ZOL', 'LARGA', 'Larga distancia diurnos'), ('ZOL', 'NOCT', 'Nocturnos'), ('ZOL', 'INTER', 'Internacionales'),
    ('RPA', 'SUR', 'Corredor sur'), ('RPA', 'COSTA', 'Costa Atlántica'), ('RPA', 'NOCT', 'Nocturnos');

INSERT INTO Pools (Pool, Descripcion) VALUES
    ('PCUY', 'Pool Cuyo'), ('PNOA', 'Pool Noroeste'), ('PATL', 'Pool Atlántico');

INSERT INTO CalidadesServicios (Empresa, Calidad, Descripcion, CalidadLegal) VALUES
    ('ZOL', 'SC', 'Semicama', 'Semicama'), ('ZOL', 'CA', 'Cama', 'Cama'),
    ('ZOL', 'CS', 'Cama Suite', 'Cama Ejecutivo'), ('ZOL', 'EJ', 'Ejecutivo', 'Cama Ejecutivo'),
    ('RPA', 'CO', 'Común', 'Común'), ('RPA', 'SC', 'Semicama', 'Semicama'), ('RPA', 'CA', 'Cama', 'Cama');

INSERT INTO TiposDeServicio (TipoServicio, Descripcion) VALUES
    ('P', 'Público'), ('T', 'Turismo'), ('E', 'Especial'), ('I', 'Internacional');

INSERT INTO Rutas (Ruta, Descripcion) VALUES
    (9, 'Ruta Nacional 9'), (7, 'Ruta Nacional 7'), (34, 'Ruta Nacional 34'), (20, 'Ruta Nacional 20'),
    (3, 'Ruta Nacional 3'), (22, 'Ruta Nacional 22'), (2, 'Ruta Nacional 2'), (226, 'Ruta Nacional 226');

INSERT INTO ServiciosEnVentaOpciones (Empresa, PermisoTarjetasTacografo, GPSHabilitado, UtilizaNroOrdenAuto) VALUES
    ('ZOL', 1, '1', '1'), ('RPA', 0, '0', '0');

-- Journeys one way: stop by abbreviation, minutes to the arrival and to the
-- departure, kilometres. The way back (journey + 1) is made from them.
CREATE TEMP TABLE DemoRecorridos (Recorrido INTEGER PRIMARY KEY, Descripcion TEXT, Vuelta TEXT, Ruta INT);
INSERT INTO DemoRecorridos VALUES
    (101, 'Retiro - Córdoba por Rosario', 'Córdoba - Retiro por Rosario', 9),
    (103, 'Retiro - Mendoza por Junín', 'Mendoza - Retiro por Junín', 7),
    (105, 'Retiro - Tucumán por Santa Fe', 'Tucumán - Retiro por Santa Fe', 34),
    (107, 'Córdoba - Mendoza por San Luis', 'Mendoza - Córdoba por San Luis', 20),
    (109, 'Mendoza - Santiago de Chile', 'Santiago de Chile - Mendoza', 7),
    (111, 'Bahía Blanca - Retiro por Azul', 'Retiro - Bahía Blanca por Azul', 3),
    (113, 'Mar del Plata - Bahía Blanca por la costa', 'Bahía Blanca - Mar del Plata por la costa', 226),
    (115, 'Bahía Blanca - Bariloche por Neuquén', 'Bariloche - Bahía Blanca por Neuquén', 22),
    (117, 'Retiro - Mar del Plata', 'Mar del Plata - Retiro', 2);

CREATE TEMP TABLE DemoTramos (Recorrido INT, Orden INT, Abreviatura TEXT, Llega INT, Sale INT, Kms INT);
INSERT INTO DemoTramos VALUES
    (101, 1, 'RET', 0, 0, 0), (101, 2, 'ZAR', 85, 90, 90), (101, 3, 'SNI', 175, 180, 230), (101, 4, 'ROS', 260, 275, 300),
    (101, 5, 'CGO', 330, 335, 370), (101, 6, 'MJU', 385, 390, 440), (101, 7, 'BVI', 425, 430, 500),
    (101, 8, 'VMA', 500, 510, 560), (101, 9, 'COR', 660, 660, 700),
    (103, 1, 'RET', 0, 0, 0), (103, 2, 'LUJ', 70, 75, 70), (103, 3, 'CHV', 145, 150, 160), (103, 4, 'JUN', 235, 245, 260),
    (103, 5, 'VME', 600, 610, 690), (103, 6, 'SLU', 690, 700, 790), (103, 7, 'SMM', 870, 875, 1000),
    (103, 8, 'MDZ', 930, 930, 1050),
    (105, 1, 'RET', 0, 0, 0), (105, 2, 'ROS', 270, 285, 300), (105, 3, 'SFE', 420, 435, 470), (105, 4, 'RAF', 510, 520, 560),
    (105, 5, 'SDE', 900, 915, 990), (105, 6, 'TRH', 990, 995, 1050), (105, 7, 'TUC', 1080, 1080, 1140),
    (107, 1, 'COR', 0, 0, 0), (107, 2, 'VCP', 45, 50, 40), (107, 3, 'VDO', 230, 235, 190), (107, 4, 'SLU', 400, 410, 420),
    (107, 5, 'MDZ', 600, 600, 640),
    (109, 1, 'MDZ', 0, 0, 0), (109, 2, 'SCL', 420, 420, 370),
    (111, 1, 'BBL', 0, 0, 0), (111, 2, 'CSU', 150, 155, 170), (111, 3, 'OLA', 270, 280, 320), (111, 4, 'AZU', 330, 340, 370),
    (111, 5, 'RET', 600, 600, 650),
    (113, 1, 'MDP', 0, 0, 0), (113, 2, 'NEC', 150, 160, 125), (113, 3, 'TAR', 270, 280, 280), (113, 4, 'BBL', 420, 420, 470),
    (115, 1, 'BBL', 0, 0, 0), (115, 2, 'CHO', 300, 310, 360), (115, 3, 'GRO', 450, 465, 520), (115, 4, 'CIP', 500, 505, 560),
    (115, 5, 'NQN', 515, 530, 570), (115, 6, 'BRC', 900, 900, 1000),
    (117, 1, 'RET', 0, 0, 0), (117, 2, 'CHA', 120, 125, 125), (117, 3, 'DOL', 200, 205, 205), (117, 4, 'MDP', 330, 330, 400);

INSERT INTO DemoTramos
SELECT t.Recorrido + 1, f.Paradas + 1 - t.Orden, t.Abreviatura, f.Minutos - t.Sale, f.Minutos - t.Llega, f.Kms - t.Kms
FROM DemoTramos t
JOIN (SELECT Recorrido, count(*) AS Paradas, max(Sale) AS Minutos, max(Kms) AS Kms FROM DemoTramos GROUP BY Recorrido) f
  ON f.Recorrido = t.Recorrido;

INSERT INTO Recorridos (Recorrido, Descripcion)
SELECT Recorrido, Descripcion FROM DemoRecorridos UNION ALL SELECT Recorrido + 1, Vuelta FROM DemoRecorridos;
INSERT INTO RecorridosRutas (Recorrido, Ruta)
SELECT Recorrido, Ruta FROM DemoRecorridos UNION ALL SELECT Recorrido + 1, Ruta FROM DemoRecorridos;
INSERT INTO RecorridosParadas (Recorrido, Orden, Parada)
SELECT t.Recorrido, t.Orden, p.Parada FROM DemoTramos t JOIN Paradas p ON p.Abreviatura = t.Abreviatura;
INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)
SELECT Recorrido, Orden, Llega, Sale, Kms FROM DemoTramos;

-- The daily departures.
CREATE TEMP TABLE DemoSalidas (
    Orden INTEGER PRIMARY KEY, Empresa TEXT, Servicio TEXT, Recorrido INT, Hora TEXT, Distribucion INT,
    Calidad TEXT, Clase TEXT, Linea TEXT, Grupo TEXT, Pool TEXT, TipoServicio TEXT, Tipo TEXT);
INSERT INTO DemoSalidas (Empresa, Servicio, Recorrido, Hora, Distribucion, Calidad, Clase, Linea, Grupo, Pool, TipoServicio, Tipo) VALUES
    ('ZOL', '1001', 101, '07:30', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P', 'NO'),
    ('ZOL', '1002', 102, '08:00', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P', 'NO'),
    ('ZOL', '1003', 101, '13:00', 1, 'CA', 'CAM', 'L010', 'LARGA', '', 'P', 'NO'),
    ('ZOL', '1004', 102, '14:30', 1, 'CA', 'CAM', 'L010', 'LARGA', '', 'P', 'NO'),
    ('ZOL', '1005', 101, '22:30', 3, 'CS', 'CAM', 'L010', 'NOCT', '', 'P', 'NO'),
    ('ZOL', '1006', 102, '23:15', 3, 'CS', 'CAM', 'L010', 'NOCT', '', 'P', 'NO'),
    ('ZOL', '1007', 101, '17:45', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P', 'NO'),
    ('ZOL', '1008', 102, '17:30', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P', 'NO'),
    ('ZOL', '1009', 101, '00:30', 1, 'CA', 'CAM', 'L010', 'NOCT', '', 'P', 'NO'),
    ('ZOL', '1010', 102, '01:00', 1, 'CA', 'CAM', 'L010', 'NOCT', '', 'P', 'NO'),
    ('ZOL', '2001', 103, '19:00', 1, 'CA', 'CAM', 'L020', 'NOCT', 'PCUY', 'P', 'NO'),
    ('ZOL', '2002', 104, '18:30', 1, 'CA', 'CAM', 'L020', 'NOCT', 'PCUY', 'P', 'NO'),
    ('ZOL', '2003', 103, '21:45', 3, 'CS', 'CAM', 'L020', 'NOCT', 'PCUY', 'P', 'NO'),
    ('ZOL', '2004', 104, '20:30', 3, 'CS', 'CAM', 'L020', 'NOCT', 'PCUY', 'P', 'NO'),
    ('ZOL', '2005', 103, '09:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '2006', 104, '10:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '2007', 103, '15:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '2008', 104, '14:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '3001', 105, '17:00', 1, 'CA', 'CAM', 'L030', 'NOCT', 'PNOA', 'P', 'NO'),
    ('ZOL', '3002', 106, '16:00', 1, 'CA', 'CAM', 'L030', 'NOCT', 'PNOA', 'P', 'NO'),
    ('ZOL', '3003', 105, '20:00', 2, 'SC', 'SEM', 'L030', 'NOCT', 'PNOA', 'P', 'NO'),
    ('ZOL', '3004', 106, '19:30', 2, 'SC', 'SEM', 'L030', 'NOCT', 'PNOA', 'P', 'NO'),
    ('ZOL', '3005', 105, '07:00', 2, 'SC', 'SEM', 'L030', 'LARGA', 'PNOA', 'P', 'NO'),
    ('ZOL', '3006', 106, '06:30', 2, 'SC', 'SEM', 'L030', 'LARGA', 'PNOA', 'P', 'NO'),
    ('ZOL', '4001', 107, '06:45', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '4002', 108, '07:15', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '4003', 107, '15:20', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '4004', 108, '16:00', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P', 'NO'),
    ('ZOL', '4005', 107, '23:55', 1, 'CA', 'CAM', 'L040', 'NOCT', 'PCUY', 'P', 'NO'),
    ('ZOL', '5001', 109, '08:30', 1, 'EJ', 'EJE', 'L050', 'INTER', 'PCUY', 'I', 'IN'),
    ('ZOL', '5002', 110, '09:30', 1, 'EJ', 'EJE', 'L050', 'INTER', 'PCUY', 'I', 'IN'),
    ('ZOL', '5003', 109, '23:30', 1, 'CA', 'CAM', 'L050', 'INTER', 'PCUY', 'I', 'IN'),
    ('ZOL', '5004', 110, '22:00', 1, 'CA', 'CAM', 'L050', 'INTER', 'PCUY', 'I', 'IN'),
    ('RPA', '6001', 111, '08:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P', 'NO'),
    ('RPA', '6002', 112, '09:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P', 'NO'),
    ('RPA', '6003', 111, '22:00', 1, 'SC', 'SEM', 'P100', 'NOCT', '', 'P', 'NO'),
    ('RPA', '6004', 112, '23:30', 1, 'SC', 'SEM', 'P100', 'NOCT', '', 'P', 'NO'),
    ('RPA', '6005', 111, '14:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P', 'NO'),
    ('RPA', '6006', 112, '13:30', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P', 'NO'),
    ('RPA', '7001', 113, '07:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '7002', 114, '07:30', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '7003', 113, '16:30', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '7004', 114, '17:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '7005', 113, '11:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '7006', 114, '12:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '8001', 115, '20:00', 1, 'CA', 'SEM', 'P300', 'SUR', '', 'P', 'NO'),
    ('RPA', '8002', 116, '19:00', 1, 'CA', 'SEM', 'P300', 'SUR', '', 'P', 'NO'),
    ('RPA', '9001', 117, '06:00', 1, 'SC', 'SEM', 'P400', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '9002', 118, '07:00', 1, 'SC', 'SEM', 'P400', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '9003', 117, '12:30', 1, 'CO', 'COM', 'P400', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '9004', 118, '15:00', 1, 'CO', 'COM', 'P400', 'COSTA', 'PATL', 'T', 'NO'),
    ('RPA', '9005', 117, '23:59', 1, 'SC', 'SEM', 'P400', 'NOCT', 'PATL', 'T', 'NO'),
    ('RPA', '9006', 118, '23:45', 1, 'SC', 'SEM', 'P400', 'NOCT', 'PATL', 'T', 'NO');

-- The stretch of each journey, its first stop and the company's traffic
-- office at that stop (the head office where the company has none there).
CREATE TEMP TABLE DemoRecorridoDatos AS
SELECT h.Recorrido, max(h.MinutosSalida) AS Minutos, max(h.Kms) AS Kms,
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = h.Recorrido AND rp.Orden = 1) AS Origen
FROM RecorridosHorarios h GROUP BY h.Recorrido;

CREATE TEMP TABLE DemoAsientos AS
SELECT Empresa, Distribucion, sum(Asientos) AS Total FROM DistribucionesCalidades GROUP BY Empresa, Distribucion;

CREATE TEMP TABLE DemoDias AS
WITH RECURSIVE d(n) AS (SELECT -2 UNION ALL SELECT n + 1 FROM d WHERE n < 29) SELECT n AS Dia FROM d;

-- Staff by company and role, numbered for the assignments below.
CREATE TEMP TABLE DemoPersonal AS
SELECT Empresa, Funcion, Legajo,
       ROW_NUMBER() OVER (PARTITION BY Empresa, Funcion ORDER BY Legajo) AS Orden,
       COUNT(*) OVER (PARTITION BY Empresa, Funcion) AS Total
FROM Personal WHERE Activo = 'S' AND Funcion IN ('Conductor', 'Auxiliar');

CREATE TEMP TABLE DemoUnidades AS
SELECT Empresa, Interno, ROW_NUMBER() OVER (PARTITION BY Empresa ORDER BY Interno) AS Orden,
       COUNT(*) OVER (PARTITION BY Empresa) AS Total
FROM Internos WHERE Estado = 'Activo';

INSERT INTO InternosGPS (Empresa, Interno, Equipo)
SELECT Empresa, Interno, printf('GPS-%s-%04d', Empresa, Interno) FROM Internos WHERE Interno % 3 = 0 AND Estado <> 'Baja';

-- One service per departure and day. m is the departure's number, d the day
-- and k its number in its company's day, so no bus or driver serves two
-- departures of one day.
CREATE TEMP TABLE DemoServicios AS
SELECT s.Orden AS m, d.Dia AS d, ROW_NUMBER() OVER (PARTITION BY s.Empresa, d.Dia ORDER BY s.Orden) AS k,
       s.*, r.Minutos, r.Kms, r.Origen,
       datetime(date(getdate(), 'start of day', d.Dia || ' days') || ' ' || s.Hora || ':00') AS Salida,
       coalesce(a.Total, 44) AS Asientos
FROM DemoSalidas s
CROSS JOIN DemoDias d
JOIN DemoRecorridoDatos r ON r.Recorrido = s.Recorrido
LEFT JOIN DemoAsientos a ON a.Empresa = s.Empresa AND a.Distribucion = s.Distribucion;

INSERT INTO Servicios (
    Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Grupo,
    Pool, Calidad, TipoServicio, Refuerzo, Prioritario, Notificado, Vendidos, Transacciones, Parados, Comentario,
    Anuncio, OrdenSalida, EmpresaInterno, Interno, Chofer1, EmpresaChofer1, Chofer2, EmpresaChofer2, Azafata,
    EmpresaAzafata, Chofer1Reintegro, Chofer2Reintegro, Azafata1Reintegro, Reintegros, Embarque, Promocion,
    PromocionTipo, IdaVuelta, IdaVueltaTipo, RedondeoCantidad, RedondeoTipo, EsIda, CNRTListaPaxAutom,
    CNRTListaEstado, TarifaTipo, CaracteristicaServ, InfoPlantilla, IdOperador, KmsPactados, HorasPactadas,
    LlevaAzafata, DosConductores, AcuerdoComercial, AltaFecha, AltaUsuario)
SELECT x.Empresa, x.Servicio, x.Salida, x.Tipo, x.Clase, x.Recorrido, x.Distribucion,
       CASE WHEN (x.m * 7 + x.d * 3) % 29 = 0 THEN 'IN' ELSE 'AC' END,
       datetime(x.Salida, '+' || x.Minutos || ' minutes'),
       coalesce((SELECT a.Agencia FROM Agencias a WHERE a.EsTrafico = 'S' AND a.Empresa = x.Empresa AND a.Parada = x.Origen),
                CASE x.Empresa WHEN 'ZOL' THEN 'RET001' ELSE 'BBL001' END),
       x.Linea, x.Grupo, x.Pool, x.Calidad, x.TipoServicio, 0,
       CASE WHEN (x.m * 5 + x.d) % 11 = 0 THEN 1 ELSE 0 END,
       CASE WHEN x.d = 0 AND x.m % 2 = 0 THEN 1 ELSE 0 END,
       (x.Asientos * ((x.m * 37 + x.d * 11 + 5) % 100) * max(0, 32 - x.d)) / 3200,
       (x.Asientos * ((x.m * 37 + x.d * 11 + 5) % 100) * max(0, 32 - x.d)) / 3200 + x.m % 5,
       CASE WHEN x.m % 9 = 0 THEN 2 ELSE 0 END,
       CASE (x.m + x.d * 2) % 9 WHEN 0 THEN 'Llevar el listado de pasajeros impreso'
                                WHEN 4 THEN 'Carga de combustible en la terminal de destino' ELSE '' END,
       CASE WHEN (x.m * 3 + x.d) % 13 = 0 THEN 'Se anuncia a pasajeros con combinación en '
            || (SELECT p.Localidad FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                 WHERE rp.Recorrido = x.Recorrido ORDER BY rp.Orden DESC LIMIT 1)
            || ': presentarse en la plataforma 30 minutos antes de la salida' ELSE '' END,
       printf('Dársena %02d', 1 + (x.m * 3) % 24),
       CASE WHEN x.d <= 3 AND (x.m + x.d) % 19 <> 0 THEN x.Empresa END,
       CASE WHEN x.d <= 3 THEN (SELECT u.Interno FROM DemoUnidades u WHERE u.Empresa = x.Empresa
                                   AND u.Orden = 1 + (x.k + (x.d + 2) * 5) % u.Total) END,
       CASE WHEN x.d <= 5 THEN (SELECT p.Legajo FROM DemoPersonal p WHERE p.Empresa = x.Empresa AND p.Funcion = 'Conductor'
                                   AND p.Orden = 1 + (2 * x.k + (x.d + 2) * 7) % p.Total) END,
       CASE WHEN x.d <= 5 AND (x.m * 3 + x.d) % 17 <> 0 THEN x.Empresa END,
       CASE WHEN x.d <= 5 AND x.Minutos > 480 THEN (SELECT p.Legajo FROM DemoPersonal p WHERE p.Empresa = x.Empresa
                                   AND p.Funcion = 'Conductor' AND p.Orden = 1 + (2 * x.k + 1 + (x.d + 2) * 7) % p.Total) END,
       CASE WHEN x.d <= 5 AND x.Minutos > 480 THEN x.Empresa END,
       CASE WHEN x.d <= 5 AND x.Calidad IN ('CA', 'CS', 'EJ') THEN (SELECT p.Legajo FROM DemoPersonal p WHERE p.Empresa = x.Empresa
                                   AND p.Funcion = 'Auxiliar' AND p.Orden = 1 + (x.k + x.d + 2) % p.Total) END,
       CASE WHEN x.d <= 5 AND x.Calidad IN ('CA', 'CS', 'EJ') AND (x.m + x.d) % 23 <> 0 THEN x.Empresa END,
       CASE WHEN x.d < 0 THEN 'I' WHEN x.d = 0 THEN 'E' WHEN x.d <= 2 THEN 'X' ELSE '' END,
       CASE WHEN x.Minutos <= 480 THEN '' WHEN x.d < 0 THEN 'I' WHEN x.d = 0 THEN 'E' ELSE '' END,
       CASE WHEN x.Calidad NOT IN ('CA', 'CS', 'EJ') THEN '' WHEN x.d < 0 THEN 'I' WHEN x.d = 0 THEN 'E'
            WHEN x.d <= 2 THEN 'X' ELSE '' END,
       CASE WHEN x.d < 0 THEN 'I' WHEN x.d = 0 THEN 'E' WHEN x.d <= 5 AND (x.m + x.d) % 3 = 0 THEN 'P' ELSE '' END,
       CASE WHEN x.Salida <= getdate() THEN 'C' WHEN x.Salida <= datetime(getdate(), '+2 hours') THEN 'A' ELSE '' END,
       CASE WHEN (x.m + x.d) % 10 = 0 THEN printf('PR%02d', 1 + x.m % 6) ELSE '' END,
       CASE WHEN (x.m + x.d) % 10 = 0 THEN CASE WHEN x.m % 2 = 0 THEN 'P' ELSE 'D' END ELSE '' END,
       CASE WHEN x.m % 6 = 1 THEN 'IV10' ELSE '' END,
       CASE WHEN x.m % 6 = 1 THEN 'P' ELSE '' END,
       CASE WHEN x.m % 8 = 0 THEN 5 ELSE 0 END,
       CASE WHEN x.m % 8 = 0 THEN 'A' ELSE '' END,
       x.Recorrido % 2,
       CASE x.m % 3 WHEN 0 THEN 1 WHEN 1 THEN 0 END,
       CASE WHEN x.d <= 1 THEN substr('SRH', 1 + x.m % 3, 1) ELSE '' END,
       CASE x.m % 4 WHEN 0 THEN 'WEB' WHEN 1 THEN 'PROMO' ELSE 'GEN' END,
       CASE WHEN x.m % 4 = 0 THEN 'Wi-Fi, enchufes y catering' ELSE '' END,
       CASE WHEN x.m % 4 = 0 THEN printf('PL%02d', x.m % 7) ELSE '' END,
       CASE WHEN x.m % 5 = 0 THEN printf('%05d', x.m * 131 % 99999) ELSE '' END,
       x.Kms, (x.Minutos + 30) / 60,
       CASE WHEN x.Calidad IN ('CA', 'CS', 'EJ') THEN 1 ELSE 0 END,
       CASE WHEN x.Minutos > 480 THEN 1 ELSE 0 END,
       CASE WHEN x.Pool <> '' THEN 'Convenio ' || x.Pool ELSE '' END,
       datetime(x.Salida, '-' || (40 + x.m) || ' days', '+' || (x.m * 17 % 600) || ' minutes'),
       CASE WHEN x.m % 3 = 0 THEN 'SUPERV' ELSE 'PROCESO' END
FROM DemoServicios x
ORDER BY x.d, x.Salida, x.Empresa, x.Servicio;

-- Reinforcements of the busiest departures on Fridays and Sundays, five minutes later.
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico,
                       Linea, Grupo, Pool, Calidad, TipoServicio, Refuerzo, Vendidos, Transacciones, OrdenSalida,
                       EsIda, TarifaTipo, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, AltaFecha, AltaUsuario)
SELECT s.Empresa, 'R' || substr(s.Servicio, 2, 3), datetime(s.Fecha, '+5 minutes'), 'RE', s.Clase, s.Recorrido,
       s.Distribucion, 'AC', datetime(s.Llegada, '+5 minutes'), s.AgenciaTrafico, s.Linea, s.Grupo, s.Pool, s.Calidad,
       s.TipoServicio, 1, s.Vendidos / 2, s.Vendidos / 2, 'Dársena 25', s.EsIda, 'GEN', s.KmsPactados, s.HorasPactadas,
       s.LlevaAzafata, s.DosConductores,
       min(datetime(s.Fecha, '-3 days'), datetime(getdate(), '-' || (180 + s.ServicioId % 240) || ' minutes')), 'SUPERV'
FROM Servicios s
WHERE s.Servicio IN ('1005', '2001', '9001', '9003') AND strftime('%w', s.Fecha) IN ('0', '5');

-- Empty positioning runs: a coach back to its head office before dawn.
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea,
                       Calidad, TipoServicio, OrdenSalida, EmpresaInterno, Interno, Chofer1, EmpresaChofer1, Reintegros,
                       KmsPactados, HorasPactadas, AltaFecha, AltaUsuario)
SELECT v.Empresa, v.Servicio, datetime(date(getdate(), 'start of day', d.Dia || ' days') || ' ' || v.Hora || ':00'), 'NO',
       v.Recorrido, v.Distribucion, 'VL',
       datetime(date(getdate(), 'start of day', d.Dia || ' days') || ' ' || v.Hora || ':00', '+' || r.Minutos || ' minutes'),
       v.Agencia, v.Linea, v.Calidad, 'P', 'Dársena 30',
       CASE WHEN d.Dia <= 3 THEN v.Empresa END,
       CASE WHEN d.Dia <= 3 THEN (SELECT u.Interno FROM DemoUnidades u WHERE u.Empresa = v.Empresa
                                     AND u.Orden = 1 + (60 + (d.Dia + 2) * 5) % u.Total) END,
       CASE WHEN d.Dia <= 3 THEN (SELECT p.Legajo FROM DemoPersonal p WHERE p.Empresa = v.Empresa AND p.Funcion = 'Conductor'
                                     AND p.Orden = 1 + (80 + (d.Dia + 2) * 7) % p.Total) END,
       CASE WHEN d.Dia <= 3 THEN v.Empresa END,
       CASE WHEN d.Dia < 0 THEN 'E' WHEN d.Dia % 3 = 0 THEN 'P' ELSE '' END,
       r.Kms, (r.Minutos + 30) / 60, datetime(getdate(), 'start of day', (min(d.Dia, 1) - 3) || ' days'), 'SUPERV'
FROM (SELECT 'ZOL' AS Empresa, 'V102' AS Servicio, '04:00' AS Hora, 102 AS Recorrido, 2 AS Distribucion, 'RET001' AS Agencia,
             'L010' AS Linea, 'SC' AS Calidad
      UNION ALL SELECT 'RPA', 'V112', '03:30', 112, 1, 'BBL001', 'P100', 'CO') v
CROSS JOIN DemoDias d
JOIN DemoRecorridoDatos r ON r.Recorrido = v.Recorrido
WHERE d.Dia % 2 = 0;

-- Off-line services (charters outside the lines), some of them deleted.
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Distribucion, Estado, Llegada, AgenciaTrafico, Calidad, TipoServicio,
                       Vendidos, Especial, ContratoRef, ContratoTipoServ, FueraLineaOrigen, FueraLineaDestino,
                       EmpresaInterno, Interno, Chofer1, EmpresaChofer1, Chofer2, EmpresaChofer2, DosConductores,
                       OrdenSalida, AltaFecha, AltaUsuario)
SELECT e.Empresa, printf('F%03d', d.Dia + 10), datetime(date(getdate(), 'start of day', d.Dia || ' days') || ' ' || e.Hora || ':00'),
       'EV', e.Distribucion, CASE WHEN d.Dia % 5 = 1 THEN 'SE' ELSE 'FL' END,
       datetime(date(getdate(), 'start of day', d.Dia || ' days') || ' ' || e.Hora || ':00', '+' || e.Horas || ' hours'),
       e.Agencia, e.Calidad, 'E', CASE WHEN d.Dia % 5 = 1 THEN 0 ELSE 30 + d.Dia END, 1,
       printf('CT-%04d', 100 + d.Dia), e.Contrato, e.Origen, e.Destino,
       CASE WHEN d.Dia <= 3 THEN e.Empresa END,
       CASE WHEN d.Dia <= 3 THEN (SELECT u.Interno FROM DemoUnidades u WHERE u.Empresa = e.Empresa
                                     AND u.Orden = 1 + (61 + (d.Dia + 2) * 5) % u.Total) END,
       CASE WHEN d.Dia <= 5 THEN (SELECT p.Legajo FROM DemoPersonal p WHERE p.Empresa = e.Empresa AND p.Funcion = 'Conductor'
                                     AND p.Orden = 1 + (82 + (d.Dia + 2) * 7) % p.Total) END,
       CASE WHEN d.Dia <= 5 THEN e.Empresa END,
       CASE WHEN d.Dia <= 5 THEN (SELECT p.Legajo FROM DemoPersonal p WHERE p.Empresa = e.Empresa AND p.Funcion = 'Conductor'
                                     AND p.Orden = 1 + (83 + (d.Dia + 2) * 7) % p.Total) END,
       CASE WHEN d.Dia <= 5 THEN e.Empresa END, 1, 'Dársena 40',
       datetime(getdate(), 'start of day', (min(d.Dia, 8) - 10) || ' days'), 'SUPERV'
FROM (SELECT 'ZOL' AS Empresa, '06:00' AS Hora, 12 AS Horas, 1 AS Distribucion, 'RET001' AS Agencia, 'CA' AS Calidad,
             'Contingente turístico' AS Contrato, 'Retiro' AS Origen, 'Termas de Río Hondo' AS Destino
      UNION ALL SELECT 'RPA', '05:30', 9, 1, 'MDP001', 'CO', 'Viaje escolar', 'Mar del Plata', 'Tandil - Sierras') e
CROSS JOIN DemoDias d
WHERE (d.Dia + length(e.Empresa) + CASE e.Empresa WHEN 'ZOL' THEN 0 ELSE 1 END) % 2 = 0;

-- Return pairs: each outbound departure with its way back the next day,
-- but for the outbound departures of one day in four (counted from today,
-- so every day of the demo has the same pairs: from today, four days ahead,
-- and so on; tomorrow's and every fourth day after it go unpaired).
UPDATE Servicios SET VueltaId = (
    SELECT v.ServicioId FROM Servicios v
     WHERE v.Empresa = Servicios.Empresa AND v.Estado IN ('AC', 'IN') AND v.Refuerzo = 0
       AND v.Servicio = printf('%04d', CAST(Servicios.Servicio AS INT) + CASE WHEN Servicios.EsIda = 1 THEN 1 ELSE -1 END)
       AND date(v.Fecha) = date(Servicios.Fecha, CASE WHEN Servicios.EsIda = 1 THEN '+1 day' ELSE '-1 day' END))
WHERE Refuerzo = 0 AND Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL
  AND (CAST(julianday(date(Fecha, CASE WHEN EsIda = 1 THEN '+0 days' ELSE '-1 day' END))
            - julianday(date(getdate())) AS INT) % 4 + 4) % 4 <> 1;

-- Links: two departures of one journey carried on one coach, pre-linked or linked.
CREATE TEMP TABLE DemoVinculos AS
SELECT a.ServicioId AS A, b.ServicioId AS B,
       CASE WHEN CAST(julianday(date(a.Fecha)) - julianday(date(getdate(), 'start of day')) AS INT) % 5 IN (1, -4) THEN 'P' ELSE 'V' END AS Estado
FROM Servicios a JOIN Servicios b ON b.Empresa = a.Empresa AND date(b.Fecha) = date(a.Fecha)
WHERE a.Estado = 'AC' AND b.Estado = 'AC'
  AND ((a.Servicio = '1001' AND b.Servicio = '1007') OR (a.Servicio = '9001' AND b.Servicio = '9003'))
  AND CAST(julianday(date(a.Fecha)) - julianday(date(getdate(), 'start of day')) AS INT) % 5 IN (1, 3, -2, -4);
UPDATE Servicios SET
    VinculacionEstado = (SELECT Estado FROM DemoVinculos WHERE A = Servicios.ServicioId OR B = Servicios.ServicioId),
    VinculadoId = (SELECT CASE WHEN A = Servicios.ServicioId THEN B ELSE A END FROM DemoVinculos
                    WHERE A = Servicios.ServicioId OR B = Servicios.ServicioId)
WHERE ServicioId IN (SELECT A FROM DemoVinculos UNION SELECT B FROM DemoVinculos);

-- Departure order numbers of today's and tomorrow's services, per company and office.
UPDATE Servicios SET NroOrdenSalida = (
    SELECT count(*) FROM Servicios o
     WHERE o.Empresa = Servicios.Empresa AND o.AgenciaTrafico = Servicios.AgenciaTrafico
       AND date(o.Fecha) = date(Servicios.Fecha) AND o.Fecha <= Servicios.Fecha AND o.Estado <> 'SE')
WHERE date(Fecha) IN (date(getdate()), date(getdate(), '+1 day')) AND Estado <> 'SE';

-- Stops closed for sale, of every kind.
INSERT INTO ServiciosParadasInhabilitadas (ServicioId, Parada, TipoInhab)
SELECT s.ServicioId, rp.Parada, 1 + (s.ServicioId / 6 + rp.Orden) % 4
FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
WHERE s.ServicioId % 6 = 0 AND rp.Orden IN (2, 3)
  AND rp.Orden < (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido);

-- The sales module at work: seats being sold, stocks held for agencies, and
-- services it locked in the last hour.
INSERT INTO ServiciosButacasEnVenta (ServicioId, Butaca, Desde)
SELECT ServicioId, 1 + ServicioId % 40, datetime(getdate(), '-3 minutes')
FROM Servicios WHERE ServicioId % 41 = 0 AND Estado = 'AC' AND Fecha >= getdate();
INSERT INTO ServiciosStock (ServicioId, Agencia, Butacas)
SELECT ServicioId, CASE Empresa WHEN 'ZOL' THEN 'ROS002' ELSE 'TAN002' END, 4
FROM Servicios WHERE ServicioId % 37 = 0 AND Estado = 'AC';
INSERT INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta)
SELECT ServicioId, 'VTA', 'VENTAS', 'VENTAS', datetime(getdate(), '-' || (5 + ServicioId % 50) || ' minutes')
FROM Servicios WHERE ServicioId % 53 = 0 AND Estado = 'AC' AND Fecha >= datetime(getdate(), '+1 day');

DROP TABLE DemoRecorridos;
DROP TABLE DemoTramos;
DROP TABLE DemoSalidas;
DROP TABLE DemoRecorridoDatos;
DROP TABLE DemoAsientos;
DROP TABLE DemoDias;
DROP TABLE DemoPersonal;
DROP TABLE DemoUnidades;
DROP TABLE DemoServicios;
DROP TABLE DemoVinculos;
