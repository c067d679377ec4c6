-- Demo companies, traffic offices and agencies, stops, buses and staff.
-- Deterministic: every value comes from the row number.

INSERT INTO Empresas (Empresa, Nombre, RazonSocial, Cuit, Activa) VALUES
    ('ZOL', 'Zolm Bus', 'Zolm Bus S.A.', '30-71234567-8', 'S'),
    ('RPA', 'Rápido Pampeano', 'Rápido Pampeano Transporte de Pasajeros S.R.L.', '30-70987654-3', 'S');

-- Localities served, each with its bus terminal as the first stop. Stop codes
-- stay below 900.
CREATE TEMP TABLE DemoLocalidades (Orden INTEGER PRIMARY KEY, Localidad TEXT, Provincia TEXT, Abreviatura TEXT);
INSERT INTO DemoLocalidades (Localidad, Provincia, Abreviatura) VALUES
    ('Buenos Aires', 'Buenos Aires', 'RET'), ('La Plata', 'Buenos Aires', 'LPL'), ('Mar del Plata', 'Buenos Aires', 'MDP'),
    ('Bahía Blanca', 'Buenos Aires', 'BBL'), ('Tandil', 'Buenos Aires', 'TAN'), ('Olavarría', 'Buenos Aires', 'OLA'),
    ('Azul', 'Buenos Aires', 'AZU'), ('Necochea', 'Buenos Aires', 'NEC'), ('Pergamino', 'Buenos Aires', 'PER'),
    ('Junín', 'Buenos Aires', 'JUN'), ('Chivilcoy', 'Buenos Aires', 'CHV'), ('Nueve de Julio', 'Buenos Aires', 'NJU'),
    ('Trenque Lauquen', 'Buenos Aires', 'TRL'), ('Pehuajó', 'Buenos Aires', 'PEH'), ('Bolívar', 'Buenos Aires', 'BOL'),
    ('San Nicolás', 'Buenos Aires', 'SNI'), ('Zárate', 'Buenos Aires', 'ZAR'), ('Luján', 'Buenos Aires', 'LUJ'),
    ('Chascomús', 'Buenos Aires', 'CHA'), ('Dolores', 'Buenos Aires', 'DOL'), ('Pinamar', 'Buenos Aires', 'PIN'),
    ('Villa Gesell', 'Buenos Aires', 'VGE'), ('Tres Arroyos', 'Buenos Aires', 'TAR'), ('Coronel Suárez', 'Buenos Aires', 'CSU'),
    ('Córdoba', 'Córdoba', 'COR'), ('Villa María', 'Córdoba', 'VMA'), ('Río Cuarto', 'Córdoba', 'RCU'),
    ('San Francisco', 'Córdoba', 'SFR'), ('Villa Carlos Paz', 'Córdoba', 'VCP'), ('Jesús María', 'Córdoba', 'JMA'),
    ('Alta Gracia', 'Córdoba', 'AGR'), ('Bell Ville', 'Córdoba', 'BVI'), ('Marcos Juárez', 'Córdoba', 'MJU'),
    ('Cosquín', 'Córdoba', 'COS'), ('La Falda', 'Córdoba', 'LFA'), ('Villa Dolores', 'Córdoba', 'VDO'),
    ('Rosario', 'Santa Fe', 'ROS'), ('Santa Fe', 'Santa Fe', 'SFE'), ('Rafaela', 'Santa Fe', 'RAF'),
    ('Venado Tuerto', 'Santa Fe', 'VTU'), ('Reconquista', 'Santa Fe', 'REC'), ('Casilda', 'Santa Fe', 'CAS'),
    ('Esperanza', 'Santa Fe', 'ESP'), ('Cañada de Gómez', 'Santa Fe', 'CGO'), ('Firmat', 'Santa Fe', 'FIR'),
    ('Mendoza', 'Mendoza', 'MDZ'), ('San Rafael', 'Mendoza', 'SRA'), ('San Martín', 'Mendoza', 'SMM'),
    ('Tunuyán', 'Mendoza', 'TUN'), ('Malargüe', 'Mendoza', 'MAL'), ('General Alvear', 'Mendoza', 'GAL'),
    ('San Juan', 'San Juan', 'SJU'), ('Caucete', 'San Juan', 'CAU'), ('San Luis', 'San Luis', 'SLU'),
    ('Villa Mercedes', 'San Luis', 'VME'), ('Merlo', 'San Luis', 'MER'), ('Neuquén', 'Neuquén', 'NQN'),
    ('Zapala', 'Neuquén', 'ZAP'), ('San Martín de los Andes', 'Neuquén', 'SMA'), ('Junín de los Andes', 'Neuquén', 'JDA'),
    ('Cutral Có', 'Neuquén', 'CCO'), ('Villa La Angostura', 'Neuquén', 'VLA'), ('General Roca', 'Río Negro', 'GRO'),
    ('Cipolletti', 'Río Negro', 'CIP'), ('Viedma', 'Río Negro', 'VIE'), ('San Carlos de Bariloche', 'Río Negro', 'BRC'),
    ('Villa Regina', 'Río Negro', 'VRE'), ('Choele Choel', 'Río Negro', 'CHO'), ('El Bolsón', 'Río Negro', 'BOS'),
    ('San Antonio Oeste', 'Río Negro', 'SAO'), ('Santa Rosa', 'La Pampa', 'SRO'), ('General Pico', 'La Pampa', 'GPI'),
    ('General Acha', 'La Pampa', 'GAC'), ('Puelches', 'La Pampa', 'PUE'), ('Trelew', 'Chubut', 'TRE'),
    ('Puerto Madryn', 'Chubut', 'PMY'), ('Rawson', 'Chubut', 'RAW'), ('Comodoro Rivadavia', 'Chubut', 'CRD'),
    ('Esquel', 'Chubut', 'EQS'), ('Sarmiento', 'Chubut', 'SAR'), ('Caleta Olivia', 'Santa Cruz', 'COL'),
    ('Río Gallegos', 'Santa Cruz', 'RGL'), ('El Calafate', 'Santa Cruz', 'FTE'), ('Puerto Deseado', 'Santa Cruz', 'PDE'),
    ('Puerto San Julián', 'Santa Cruz', 'PSJ'), ('Río Grande', 'Tierra del Fuego', 'RGA'), ('Ushuaia', 'Tierra del Fuego', 'USH'),
    ('Paraná', 'Entre Ríos', 'PAR'), ('Concordia', 'Entre Ríos', 'CDO'), ('Gualeguaychú', 'Entre Ríos', 'GUA'),
    ('Concepción del Uruguay', 'Entre Ríos', 'CDU'), ('Colón', 'Entre Ríos', 'CLN'), ('Victoria', 'Entre Ríos', 'VIC'),
    ('Corrientes', 'Corrientes', 'CNQ'), ('Goya', 'Corrientes', 'GOY'), ('Paso de los Libres', 'Corrientes', 'PLI'),
    ('Mercedes', 'Corrientes', 'MCO'), ('Posadas', 'Misiones', 'PSS'), ('Oberá', 'Misiones', 'OBE'),
    ('Eldorado', 'Misiones', 'ELD'), ('Puerto Iguazú', 'Misiones', 'IGR'), ('Resistencia', 'Chaco', 'RES'),
    ('Presidencia Roque Sáenz Peña', 'Chaco', 'PRS'), ('Villa Ángela', 'Chaco', 'VAN'), ('Formosa', 'Formosa', 'FMA'),
    ('Clorinda', 'Formosa', 'CLO'), ('San Miguel de Tucumán', 'Tucumán', 'TUC'), ('Concepción', 'Tucumán', 'CTU'),
    ('Tafí del Valle', 'Tucumán', 'TDV'), ('Salta', 'Salta', 'SLA'), ('Orán', 'Salta', 'ORA'),
    ('Tartagal', 'Salta', 'TTG'), ('Cafayate', 'Salta', 'CAF'), ('San Salvador de Jujuy', 'Jujuy', 'JUJ'),
    ('San Pedro de Jujuy', 'Jujuy', 'SPJ'), ('Humahuaca', 'Jujuy', 'HUM'), ('La Quiaca', 'Jujuy', 'LQU'),
    ('Santiago del Estero', 'Santiago del Estero', 'SDE'), ('La Banda', 'Santiago del Estero', 'LBA'),
    ('Termas de Río Hondo', 'Santiago del Estero', 'TRH'), ('San Fernando del Valle de Catamarca', 'Catamarca', 'CTC'),
    ('Andalgalá', 'Catamarca', 'AND'), ('La Rioja', 'La Rioja', 'IRJ'), ('Chilecito', 'La Rioja', 'CHI');

INSERT INTO Paradas (Parada, Descripcion, Abreviatura, Localidad, Provincia, Pais, Activa)
SELECT 100 + Orden,
       CASE WHEN Orden = 1 THEN 'Retiro - Terminal de Ómnibus' ELSE 'Terminal ' || Localidad END,
       Abreviatura, Localidad, Provincia, 'Argentina', 'S'
FROM DemoLocalidades;

-- Further stops of the larger places: access roads, centre and service stations.
WITH RECURSIVE Extra(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Extra WHERE n < 3)
INSERT INTO Paradas (Parada, Descripcion, Abreviatura, Localidad, Provincia, Pais, Activa)
SELECT 300 + (l.Orden - 1) * 3 + e.n,
       l.Localidad || CASE e.n WHEN 1 THEN ' - Acceso' WHEN 2 THEN ' - Centro' ELSE ' - Parador de la Ruta' END,
       l.Abreviatura || e.n, l.Localidad, l.Provincia, 'Argentina',
       CASE WHEN (l.Orden + e.n) % 17 = 0 THEN 'N' ELSE 'S' END
FROM DemoLocalidades l, Extra e
WHERE l.Orden <= 60;

INSERT INTO Paradas (Parada, Descripcion, Abreviatura, Localidad, Provincia, Pais, Activa) VALUES
    (891, 'Santiago de Chile - Terminal Alameda', 'SCL', 'Santiago', 'Región Metropolitana', 'Chile', 'S'),
    (892, 'Montevideo - Terminal Tres Cruces', 'MVD', 'Montevideo', 'Montevideo', 'Uruguay', 'S'),
    (893, 'Asunción - Terminal de Ómnibus', 'ASU', 'Asunción', 'Asunción', 'Paraguay', 'S'),
    (894, 'Foz do Iguaçu - Rodoviária', 'FOZ', 'Foz do Iguaçu', 'Paraná', 'Brasil', 'S');

-- Traffic offices (head offices among them) and sales agencies.
INSERT INTO Agencias (Agencia, Nombre, Empresa, Parada, EsTrafico, EsCabecera, AgenciaCabecera, Activa) VALUES
    ('RET001', 'Tráfico Retiro', 'ZOL', 101, 'S', 'S', NULL, 'S'),
    ('COR001', 'Tráfico Córdoba', 'ZOL', 125, 'S', 'S', NULL, 'S'),
    ('MDZ001', 'Tráfico Mendoza', 'ZOL', 146, 'S', 'S', NULL, 'S'),
    ('ROS001', 'Tráfico Rosario', 'ZOL', 137, 'S', 'N', 'RET001', 'S'),
    ('NQN001', 'Tráfico Neuquén', 'ZOL', 157, 'S', 'N', 'MDZ001', 'S'),
    ('TUC001', 'Tráfico Tucumán', 'ZOL', 207, 'S', 'N', 'COR001', 'S'),
    ('BBL001', 'Tráfico Bahía Blanca', 'RPA', 104, 'S', 'S', NULL, 'S'),
    ('SRO001', 'Tráfico Santa Rosa', 'RPA', 171, 'S', 'N', 'BBL001', 'S'),
    ('MDP001', 'Tráfico Mar del Plata', 'RPA', 103, 'S', 'S', NULL, 'S'),
    ('BRC001', 'Tráfico Bariloche', 'RPA', 166, 'S', 'N', 'BBL001', 'S');

INSERT INTO Agencias (Agencia, Nombre, Empresa, Parada, EsTrafico, EsCabecera, AgenciaCabecera, Activa)
SELECT printf('%s%03d', Abreviatura, 2), 'Boletería ' || Localidad,
       CASE WHEN Orden % 2 = 0 THEN 'RPA' ELSE 'ZOL' END, 100 + Orden, 'N', 'N', NULL,
       CASE WHEN Orden % 23 = 0 THEN 'N' ELSE 'S' END
FROM DemoLocalidades
WHERE Orden <= 90 AND printf('%s%03d', Abreviatura, 2) NOT IN (SELECT Agencia FROM Agencias);

-- Buses: numbers 1001-1160 in one company and 1101-1260 in the other, so
-- that some numbers are found in both. Each has a seat map that fits its
-- decks and a class that fits the map, a traffic head (the numbers of
-- Agencias_CabecerasTrafico, 060) and a line there, and papers that expire
-- around today: some have expired, some expire within the month.
CREATE TEMP TABLE DemoModelos (Orden INTEGER PRIMARY KEY, Marca TEXT, Modelo TEXT, Pisos INT, Asientos INT);
INSERT INTO DemoModelos (Marca, Modelo, Pisos, Asientos) VALUES
    ('Mercedes-Benz', 'O500 RSD', 2, 60), ('Scania', 'K410 IB', 2, 58), ('Volvo', 'B450R', 2, 60),
    ('Mercedes-Benz', 'O500 RS', 1, 44), ('Scania', 'K360 IB', 1, 46), ('Agrale', 'MT 17.0', 1, 40),
    ('Volvo', 'B420R', 2, 54), ('Iveco', 'Cityclass 170', 1, 42);

CREATE TEMP TABLE DemoFlota AS
WITH RECURSIVE Numeros(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Numeros WHERE n < 160)
SELECT e.Empresa, e.Base, n, m.Marca, m.Modelo, m.Pisos,
       CASE WHEN n % 29 = 0 THEN 'Baja' WHEN n % 11 = 0 THEN 'Taller' WHEN n % 23 = 0 THEN 'Siniestrado'
            WHEN n % 17 = 0 THEN 'Reserva' ELSE 'Activo' END AS Estado,
       CASE WHEN e.Empresa = 'ZOL' AND m.Pisos = 2 THEN CASE WHEN n % 5 = 0 THEN 3 ELSE 1 END
            WHEN e.Empresa = 'ZOL' THEN CASE WHEN n % 4 = 0 THEN 41 ELSE 2 END
            WHEN m.Pisos = 2 THEN 41
            ELSE CASE WHEN n % 3 = 0 THEN 42 ELSE 1 END END AS Distribucion,
       CASE WHEN e.Empresa = 'ZOL' THEN CASE WHEN n % 20 < 8 THEN 1 WHEN n % 20 < 12 THEN 2 WHEN n % 20 < 16 THEN 3
                                             WHEN n % 20 < 18 THEN 6 WHEN n % 20 = 18 THEN 4 ELSE 5 END
            ELSE CASE WHEN n % 10 < 5 THEN 11 WHEN n % 10 < 8 THEN 12 WHEN n % 10 = 8 THEN 13 ELSE 14 END
       END AS CabeceraId
FROM Numeros,
     (SELECT 'ZOL' AS Empresa, 1000 AS Base UNION ALL SELECT 'RPA', 1100) e,
     DemoModelos m
WHERE m.Orden = 1 + (n + length(e.Empresa) * e.Base) % 8;

INSERT INTO Internos (Empresa, Interno, Chasis, Patente, Marca, Modelo, Anio, Pisos, Asientos, Estado,
                      EstadoObservacion, EstadoFecha, EstadoUsuario, CabeceraId, Linea, Distribucion, Calidad,
                      KmsPactados, Kilometros, VtoTecnica, Aseguradora, VtoSeguro, TarjetaTacografo, VtoTacografo)
SELECT f.Empresa, f.Base + f.n,
       printf('9B%s%07d', CASE f.Empresa WHEN 'ZOL' THEN 'ZM' ELSE 'RP' END, 3517 * f.n + f.Base),
       printf('%s%03d%s', char(65 + f.n % 26, 65 + (f.n * 7) % 26), (f.n * 37) % 1000,
              char(65 + (f.n * 3) % 26, 65 + (f.n * 11) % 26)),
       f.Marca, f.Modelo, 2009 + f.n % 15, f.Pisos,
       CASE f.Empresa || f.Distribucion WHEN 'ZOL1' THEN 60 WHEN 'ZOL3' THEN 56 WHEN 'ZOL2' THEN 44 WHEN 'ZOL41' THEN 52
                                        WHEN 'RPA41' THEN 66 WHEN 'RPA42' THEN 30 ELSE 46 END,
       f.Estado,
       CASE f.Estado WHEN 'Taller' THEN CASE f.n % 3 WHEN 0 THEN 'Cambio de embrague' WHEN 1 THEN 'Service de los 100.000 km'
                                                   ELSE 'Reparación del aire acondicionado' END
                     WHEN 'Siniestrado' THEN 'Choque leve en ruta, espera la pericia del seguro'
                     WHEN 'Reserva' THEN 'Unidad de reserva de la cabecera'
                     WHEN 'Baja' THEN 'Vendida' ELSE '' END,
       min(datetime(date(getdate()), '-' || (f.n * 13 % 90) || ' days', '+9 hours'), datetime(getdate(), '-' || (10 + f.n % 50) || ' minutes')),
       'SUPERV',
       f.CabeceraId,
       CASE WHEN f.n % 13 = 0 THEN NULL
            ELSE CASE f.CabeceraId WHEN 1 THEN CASE f.n % 3 WHEN 0 THEN 'L010' WHEN 1 THEN 'L020' ELSE 'L030' END
                                   WHEN 2 THEN CASE f.n % 2 WHEN 0 THEN 'L010' ELSE 'L040' END
                                   WHEN 3 THEN CASE f.n % 3 WHEN 0 THEN 'L020' WHEN 1 THEN 'L040' ELSE 'L050' END
                                   WHEN 4 THEN 'L010' WHEN 6 THEN 'L030'
                                   WHEN 11 THEN CASE f.n % 2 WHEN 0 THEN 'P100' ELSE 'P300' END
                                   WHEN 12 THEN CASE f.n % 2 WHEN 0 THEN 'P200' ELSE 'P400' END
                                   WHEN 13 THEN 'P100' WHEN 14 THEN 'P300' END END,
       f.Distribucion,
       CASE f.Empresa || f.Distribucion
            WHEN 'ZOL1' THEN CASE WHEN f.n % 7 = 0 THEN 'CA-SC' WHEN f.n % 6 = 0 THEN 'EJ' ELSE 'CA' END
            WHEN 'ZOL3' THEN 'CS' WHEN 'RPA41' THEN 'SC-CA' WHEN 'RPA42' THEN 'CA'
            WHEN 'RPA1' THEN CASE WHEN f.n % 4 = 0 THEN 'SC' ELSE 'CO' END
            ELSE 'SC' END,
       CASE f.n % 9 WHEN 0 THEN 800 WHEN 4 THEN 500 ELSE 0 END,
       80000 + (f.n * 7919 + f.Base) % 700000,
       CASE WHEN f.n % 31 = 0 THEN NULL ELSE datetime(date(getdate()), ((f.n * 37 + f.Base) % 720 - 15) || ' days') END,
       CASE f.n % 4 WHEN 0 THEN 'Aseguradora del Plata' WHEN 1 THEN 'Seguros Ombú' WHEN 2 THEN 'Mutual Pampeana'
                    ELSE 'Previsora del Litoral' END,
       CASE WHEN f.n % 37 = 0 THEN NULL ELSE datetime(date(getdate()), ((f.n * 53 + f.Base / 10) % 730 - 10) || ' days') END,
       printf('TT-%s-%05d', f.Empresa, f.n * 173 % 100000),
       datetime(date(getdate()), ((f.n * 61 + f.Base) % 1000 - 20) || ' days')
FROM DemoFlota f;
DROP TABLE DemoFlota;

-- Staff: drivers mostly, some auxiliaries and office staff.
CREATE TEMP TABLE DemoApellidos (Orden INTEGER PRIMARY KEY, Apellido TEXT);
INSERT INTO DemoApellidos (Apellido) VALUES
    ('González'), ('Rodríguez'), ('Gómez'), ('Fernández'), ('López'), ('Díaz'), ('Martínez'), ('Pérez'),
    ('García'), ('Sánchez'), ('Romero'), ('Sosa'), ('Álvarez'), ('Torres'), ('Ruiz'), ('Ramírez'),
    ('Flores'), ('Acosta'), ('Benítez'), ('Medina'), ('Suárez'), ('Herrera'), ('Aguirre'), ('Pereyra'),
    ('Gutiérrez'), ('Giménez'), ('Molina'), ('Silva'), ('Castro'), ('Rojas'), ('Ortiz'), ('Núñez'),
    ('Luna'), ('Juárez'), ('Cabrera'), ('Ríos'), ('Ferreyra'), ('Godoy'), ('Morales'), ('Domínguez'),
    ('Moreno'), ('Peralta'), ('Vega'), ('Carrizo'), ('Quiroga'), ('Castillo'), ('Ledesma'), ('Muñoz');
CREATE TEMP TABLE DemoNombres (Orden INTEGER PRIMARY KEY, Nombre TEXT);
INSERT INTO DemoNombres (Nombre) VALUES
    ('Juan Carlos'), ('Jorge'), ('Carlos Alberto'), ('Luis'), ('Miguel Ángel'), ('José Luis'), ('Daniel'),
    ('Roberto'), ('Ricardo'), ('Sergio'), ('Marcelo'), ('Claudio'), ('Héctor'), ('Rubén Darío'), ('Oscar'),
    ('Gustavo'), ('Fabián'), ('Hugo'), ('Walter'), ('Néstor'), ('Alejandro'), ('Diego'), ('Pablo'),
    ('Martín'), ('Ramón'), ('Eduardo'), ('Mario'), ('Raúl'), ('Omar'), ('Víctor Hugo'), ('Mariana'),
    ('Laura'), ('Silvia'), ('Andrea'), ('Natalia'), ('Gabriela'), ('Verónica'), ('Carolina');

CREATE TEMP TABLE DemoTrafico AS
SELECT Empresa, Agencia, ROW_NUMBER() OVER (PARTITION BY Empresa ORDER BY Agencia) AS Orden,
       COUNT(*) OVER (PARTITION BY Empresa) AS Total
FROM Agencias WHERE EsTrafico = 'S';

WITH RECURSIVE Numeros(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Numeros WHERE n < 320)
INSERT INTO Personal (Legajo, Empresa, Apellido, Nombres, Documento, Funcion, Agencia, FechaIngreso, Activo)
SELECT CASE WHEN n % 2 = 1 THEN 1000 + n ELSE 2000 + n END,
       CASE WHEN n % 2 = 1 THEN 'ZOL' ELSE 'RPA' END,
       a.Apellido, o.Nombre,
       printf('%d', 14000000 + n * 91733 % 26000000),
       CASE WHEN n % 9 = 0 THEN 'Auxiliar' WHEN n % 31 = 0 THEN 'Administrativo' ELSE 'Conductor' END,
       t.Agencia,
       date('1995-03-01', '+' || (n * 53 % 10000) || ' days') || ' 00:00:00',
       CASE WHEN n % 41 = 0 THEN 'N' ELSE 'S' END
FROM Numeros
JOIN DemoApellidos a ON a.Orden = 1 + (n * 7) % 48
JOIN DemoNombres o ON o.Orden = 1 + (n * 5) % 38
JOIN DemoTrafico t ON t.Empresa = CASE WHEN n % 2 = 1 THEN 'ZOL' ELSE 'RPA' END AND t.Orden = 1 + n % t.Total;

DROP TABLE DemoLocalidades;
DROP TABLE DemoModelos;
DROP TABLE DemoApellidos;
DROP TABLE DemoNombres;
DROP TABLE DemoTrafico;
