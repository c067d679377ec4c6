-- Seat maps of the demo companies, cell by cell. Each deck is written as rows
-- of tokens separated by "|": "#" a seat of the row's class, "." no cell,
-- any other token a placed item (fixture or label). Seats are numbered upper
-- deck first, then along the coach: by row, or by column on the maps drawn
-- sideways (front to the left). The maps added here are numbered from 41;
-- ZOL's 42 is used by no service, model or bus.

INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion, Pisos) VALUES
    ('ZOL', 41, 'Piso simple 52 semicama (horizontal)', 1),
    ('ZOL', 42, 'Piso simple 40 semicama (sin asignar)', 1),
    ('RPA', 41, 'Doble piso 66 asientos (horizontal)', 2),
    ('RPA', 42, 'Cama 30 asientos con separadores', 1);

CREATE TEMP TABLE DemoPlanos (Empresa TEXT, Distribucion INT, Horizontal INT);
INSERT INTO DemoPlanos VALUES
    ('ZOL', 1, 0), ('ZOL', 2, 0), ('ZOL', 3, 0), ('ZOL', 41, 1), ('ZOL', 42, 0), ('RPA', 1, 0), ('RPA', 41, 1), ('RPA', 42, 0);

CREATE TEMP TABLE DemoFilas (Empresa TEXT, Distribucion INT, Piso TEXT, Fila INT, Calidad TEXT, Patron TEXT);

-- Rows repeated over a range.
CREATE TEMP TABLE DemoTramos (Empresa TEXT, Distribucion INT, Piso TEXT, Desde INT, Hasta INT, Paso INT,
                              Calidad TEXT, Patron TEXT);
INSERT INTO DemoTramos VALUES
    -- ZOL 1: double deck, semicama upstairs, cama downstairs.
    ('ZOL', 1, 'A', 1, 1, 1, NULL, '.|.|TV|.|.'),
    ('ZOL', 1, 'A', 2, 7, 1, 'SEM', '#|#|.|#|#'),
    ('ZOL', 1, 'A', 8, 8, 1, 'SEM', '#|#|.|ESC|ESC'),
    ('ZOL', 1, 'A', 9, 13, 1, 'SEM', '#|#|.|#|#'),
    ('ZOL', 1, 'A', 14, 14, 1, 'SEM', '#|#|.|CAF|CAF'),
    ('ZOL', 1, 'B', 1, 1, 1, NULL, 'CH|.|.|.|PTA'),
    ('ZOL', 1, 'B', 2, 5, 1, 'CAM', '#|.|.|#|#'),
    ('ZOL', 1, 'B', 6, 6, 1, NULL, 'ESC|.|.|WC|WC'),
    ('ZOL', 1, 'B', 7, 7, 1, NULL, '.|.|.|.|PTA'),
    -- ZOL 2: single deck.
    ('ZOL', 2, 'A', 1, 1, 1, NULL, 'CH|.|.|.|PTA'),
    ('ZOL', 2, 'A', 2, 12, 1, 'SEM', '#|#|.|#|#'),
    ('ZOL', 2, 'A', 13, 13, 1, NULL, 'WC|WC|.|CAF|.'),
    -- ZOL 3: double deck of five classes, the upper deck 16 rows long.
    ('ZOL', 3, 'A', 1, 1, 1, NULL, '.|.|TV|.|.'),
    ('ZOL', 3, 'A', 2, 8, 2, 'EJE', '#|#|.|.|#'),
    ('ZOL', 3, 'A', 10, 10, 1, NULL, '.|.|.|ESC|ESC'),
    ('ZOL', 3, 'A', 11, 15, 1, 'SEM', '#|#|.|#|#'),
    ('ZOL', 3, 'A', 16, 16, 1, NULL, 'CAF|CAF|.|WC|WC'),
    ('ZOL', 3, 'B', 1, 1, 1, NULL, 'CH|.|.|.|PTA'),
    ('ZOL', 3, 'B', 2, 6, 2, 'SUI', '#|.|.|.|#'),
    ('ZOL', 3, 'B', 7, 9, 1, 'CAM', '#|.|.|#|#'),
    ('ZOL', 3, 'B', 10, 10, 1, 'CAM', '#|.|.|ESC|ESC'),
    ('ZOL', 3, 'B', 11, 12, 1, 'CCO', '#|#|.|#|#'),
    ('ZOL', 3, 'B', 13, 13, 1, NULL, 'WC|.|.|.|PTA'),
    -- ZOL 4: single deck drawn sideways, 15 columns long.
    ('ZOL', 41, 'A', 1, 1, 1, 'SEM', 'CH|#|#|#|#|#|#|#|#|#|#|#|#|#|WC'),
    ('ZOL', 41, 'A', 2, 2, 1, 'SEM', '.|#|#|#|#|#|#|#|#|#|#|#|#|#|WC'),
    ('ZOL', 41, 'A', 3, 3, 1, NULL, 'PTA|.|.|.|.|.|.|PTA|.|.|.|.|.|.|.'),
    ('ZOL', 41, 'A', 4, 4, 1, 'SEM', '.|#|#|#|#|#|#|#|#|#|#|#|#|#|CAF'),
    ('ZOL', 41, 'A', 5, 5, 1, 'SEM', 'PTA|#|#|#|#|#|#|#|#|#|#|#|#|#|CAF'),
    -- ZOL 5: single deck no service, model or bus uses yet.
    ('ZOL', 42, 'A', 1, 1, 1, NULL, 'CH|.|.|.|PTA'),
    ('ZOL', 42, 'A', 2, 11, 1, 'SEM', '#|#|.|#|#'),
    ('ZOL', 42, 'A', 12, 12, 1, NULL, 'WC|WC|.|.|PTA'),
    -- RPA 1: single deck.
    ('RPA', 1, 'A', 1, 1, 1, NULL, 'CH|.|.|.|PTA'),
    ('RPA', 1, 'A', 2, 12, 1, 'COM', '#|#|.|#|#'),
    ('RPA', 1, 'A', 13, 13, 1, 'COM', '#|#|.|WC|WC'),
    -- RPA 2: double deck drawn sideways.
    ('RPA', 41, 'A', 1, 1, 1, 'SEM', 'TV|#|#|#|#|#|#|#|#|#|#|#|#|.'),
    ('RPA', 41, 'A', 2, 2, 1, 'SEM', '.|#|#|#|#|#|#|#|#|#|#|#|#|.'),
    ('RPA', 41, 'A', 4, 5, 1, 'SEM', '.|#|#|#|#|#|#|#|#|#|#|#|#|ESC'),
    ('RPA', 41, 'B', 1, 1, 1, 'CAM', 'CH|#|#|#|#|#|#|WC'),
    ('RPA', 41, 'B', 4, 4, 1, 'CAM', '.|#|#|#|#|#|#|ESC'),
    ('RPA', 41, 'B', 5, 5, 1, 'CAM', 'PTA|#|#|#|#|#|#|.'),
    -- RPA 3: cama seats with a blank row of legroom between rows, 26 rows long.
    ('RPA', 42, 'A', 1, 1, 1, NULL, 'CH|.|.|.|PTA'),
    ('RPA', 42, 'A', 3, 21, 2, 'CAM', '#|.|.|#|#'),
    ('RPA', 42, 'A', 23, 23, 1, NULL, 'WC|.|.|.|.'),
    ('RPA', 42, 'A', 25, 25, 1, NULL, '.|.|.|.|PTA'),
    ('RPA', 42, 'A', 26, 26, 1, NULL, 'CAF|CAF|.|.|.');

WITH RECURSIVE Filas(Empresa, Distribucion, Piso, Fila, Hasta, Paso, Calidad, Patron) AS (
    SELECT Empresa, Distribucion, Piso, Desde, Hasta, Paso, Calidad, Patron FROM DemoTramos
    UNION ALL
    SELECT Empresa, Distribucion, Piso, Fila + Paso, Hasta, Paso, Calidad, Patron FROM Filas WHERE Fila + Paso <= Hasta)
INSERT INTO DemoFilas SELECT Empresa, Distribucion, Piso, Fila, Calidad, Patron FROM Filas;

CREATE TEMP TABLE DemoCeldas (Empresa TEXT, Distribucion INT, Piso TEXT, Fila INT, Columna INT, Calidad TEXT, Token TEXT);
WITH RECURSIVE Partes(Empresa, Distribucion, Piso, Fila, Calidad, Columna, Token, Resto) AS (
    SELECT Empresa, Distribucion, Piso, Fila, Calidad, 0, NULL, Patron || '|' FROM DemoFilas
    UNION ALL
    SELECT Empresa, Distribucion, Piso, Fila, Calidad, Columna + 1, substr(Resto, 1, instr(Resto, '|') - 1),
           substr(Resto, instr(Resto, '|') + 1)
      FROM Partes WHERE Resto <> '')
INSERT INTO DemoCeldas
SELECT Empresa, Distribucion, Piso, Fila, Columna, Calidad, Token FROM Partes WHERE Columna > 0 AND Token <> '.';

INSERT INTO DistribucionesButacas (Empresa, Distribucion, Piso, Fila, Columna, Texto, Color, Calidad)
SELECT c.Empresa, c.Distribucion, c.Piso, c.Fila, c.Columna,
       CASE WHEN c.Token = '#' THEN CAST(ROW_NUMBER() OVER (
                PARTITION BY c.Empresa, c.Distribucion, c.Token = '#'
                ORDER BY c.Piso, CASE WHEN p.Horizontal = 1 THEN c.Columna ELSE c.Fila END,
                         CASE WHEN p.Horizontal = 1 THEN c.Fila ELSE c.Columna END) AS TEXT)
            ELSE c.Token END,
       CASE WHEN c.Token = '#' THEN 16777088 ELSE 255 END,
       CASE WHEN c.Token = '#' THEN c.Calidad END
  FROM DemoCeldas c
  JOIN DemoPlanos p ON p.Empresa = c.Empresa AND p.Distribucion = c.Distribucion;

-- The classes of the new maps, with their seats counted from the cells.
INSERT INTO DistribucionesCalidades (Empresa, Distribucion, Calidad, Orden, Asientos)
SELECT b.Empresa, b.Distribucion, b.Calidad, o.Orden, count(*)
  FROM DistribucionesButacas b
  JOIN (SELECT 'ZOL' AS Empresa, 41 AS Distribucion, 'SEM' AS Calidad, 1 AS Orden
        UNION ALL SELECT 'ZOL', 42, 'SEM', 1
        UNION ALL SELECT 'RPA', 41, 'SEM', 1
        UNION ALL SELECT 'RPA', 41, 'CAM', 2
        UNION ALL SELECT 'RPA', 42, 'CAM', 1) o
    ON o.Empresa = b.Empresa AND o.Distribucion = b.Distribucion AND o.Calidad = b.Calidad
 GROUP BY b.Empresa, b.Distribucion, b.Calidad, o.Orden;

DROP TABLE DemoPlanos;
DROP TABLE DemoTramos;
DROP TABLE DemoFilas;
DROP TABLE DemoCeldas;
