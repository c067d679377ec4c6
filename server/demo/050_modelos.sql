-- Service models of the demo companies with their calendars, the holidays of
-- the years around today, and the dated services of the models for the
-- coming days. Periods are counted from today, so the calendars always show
-- current days: one model began before today, one spans two years, one has
-- ended, one runs every day.

INSERT INTO Modelos (Empresa, Modelo, Hora, Descripcion, Distribucion, Clase, VigenciaDesde, VigenciaHasta,
                     Dias, Meses, Estado, Anulado) VALUES
    ('ZOL', '5101', '22:30', 'Retiro - Córdoba', 1, 'SEM',
     date('now', 'start of month', '-1 month'), date('now', 'start of year', '+2 years', '-1 day'),
     '1101111', '000000000000', 'AC', 0),
    ('ZOL', '5102', '08:15', 'Retiro - Mar del Plata', 2, 'SEM',
     date('now', 'start of year', '+10 months'), date('now', 'start of year', '+1 year', '+2 months', '-1 day'),
     '1000010', '000000000000', 'AC', 0),
    ('ZOL', '5103', '23:50', 'Retiro - Mendoza (temporada)', 3, 'CAM',
     date('now', 'start of year', '+11 months', '+14 days'), date('now', 'start of year', '+1 year', '+2 months', '+14 days'),
     '1000001', '110000000000', 'AC', 0),
    ('ZOL', '5104', '10:00', 'Retiro - Rosario', 41, 'SEM',
     date('now'), date('now', '+3 months'),
     '1111111', '111111111111', 'AC', 0),
    ('RPA', '6101', '07:00', 'Bahía Blanca - Santa Rosa', 1, 'COM',
     date('now', 'start of month'), date('now', 'start of month', '+12 months', '-1 day'),
     '0111110', '000000000000', 'AC', 0),
    ('RPA', '6102', '14:00', 'Bahía Blanca - Neuquén', 41, 'SEM',
     date('now', 'start of month', '-6 months'), date('now', 'start of month', '-1 month', '-1 day'),
     '0000011', '000000000000', 'IN', 0);

-- Days marked one by one against the masks: 'N' not run though a box covers it.
CREATE TEMP TABLE DemoExcepciones (Empresa TEXT, Modelo TEXT, Fecha TEXT, Marca TEXT);
WITH RECURSIVE Anios(a) AS (SELECT CAST(strftime('%Y', 'now') AS INT) - 1 UNION ALL SELECT a + 1 FROM Anios WHERE a < CAST(strftime('%Y', 'now') AS INT) + 2)
INSERT INTO DemoExcepciones
SELECT 'ZOL', '5101', printf('%04d-12-24', a), 'N' FROM Anios
UNION ALL SELECT 'ZOL', '5101', printf('%04d-12-31', a), 'N' FROM Anios
UNION ALL SELECT 'ZOL', '5102', printf('%04d-12-25', a), 'N' FROM Anios
UNION ALL SELECT 'ZOL', '5102', printf('%04d-01-01', a), 'N' FROM Anios;

-- The day marks: every day of a year of the period, "1" inside the period on a
-- day a checked weekday or month covers, unless it is an exception.
CREATE TEMP TABLE DemoMeses (Empresa TEXT, Modelo TEXT, Anio INT, Mes INT);
WITH RECURSIVE Meses(m) AS (SELECT 1 UNION ALL SELECT m + 1 FROM Meses WHERE m < 12),
     Anios(Empresa, Modelo, a, Hasta) AS (
        SELECT Empresa, Modelo, CAST(strftime('%Y', VigenciaDesde) AS INT), CAST(strftime('%Y', VigenciaHasta) AS INT)
          FROM Modelos
        UNION ALL SELECT Empresa, Modelo, a + 1, Hasta FROM Anios WHERE a < Hasta)
INSERT INTO DemoMeses SELECT Empresa, Modelo, a, m FROM Anios, Meses;

CREATE TEMP TABLE DemoCadenas (Empresa TEXT, Modelo TEXT, Anio INT, Mes INT, Cadena TEXT);
WITH RECURSIVE Cadenas(Empresa, Modelo, Anio, Mes, n, Cadena) AS (
    SELECT Empresa, Modelo, Anio, Mes, 0, '' FROM DemoMeses
    UNION ALL
    SELECT c.Empresa, c.Modelo, c.Anio, c.Mes, c.n + 1,
           c.Cadena || (SELECT CASE WHEN date(d.Dia) = d.Dia
                                     AND d.Dia BETWEEN date(m.VigenciaDesde) AND date(m.VigenciaHasta)
                                     AND (substr(m.Dias, CAST(strftime('%w', d.Dia) AS INT) + 1, 1) = '1'
                                          OR substr(m.Meses, c.Mes, 1) = '1')
                                     AND NOT EXISTS (SELECT 1 FROM DemoExcepciones e WHERE e.Empresa = c.Empresa
                                                     AND e.Modelo = c.Modelo AND e.Fecha = d.Dia AND e.Marca = 'N')
                                    THEN '1' ELSE '0' END
                          FROM (SELECT printf('%04d-%02d-%02d', c.Anio, c.Mes, c.n + 1) AS Dia) d
                          JOIN Modelos m ON m.Empresa = c.Empresa AND m.Modelo = c.Modelo)
      FROM Cadenas c WHERE c.n < 31)
INSERT INTO DemoCadenas SELECT Empresa, Modelo, Anio, Mes, Cadena FROM Cadenas WHERE n = 31;

INSERT INTO ModelosPeriodos (Empresa, Modelo, Anio, Mes01, Mes02, Mes03, Mes04, Mes05, Mes06, Mes07, Mes08, Mes09,
                             Mes10, Mes11, Mes12)
SELECT Empresa, Modelo, Anio,
       max(CASE Mes WHEN 1 THEN Cadena END), max(CASE Mes WHEN 2 THEN Cadena END), max(CASE Mes WHEN 3 THEN Cadena END),
       max(CASE Mes WHEN 4 THEN Cadena END), max(CASE Mes WHEN 5 THEN Cadena END), max(CASE Mes WHEN 6 THEN Cadena END),
       max(CASE Mes WHEN 7 THEN Cadena END), max(CASE Mes WHEN 8 THEN Cadena END), max(CASE Mes WHEN 9 THEN Cadena END),
       max(CASE Mes WHEN 10 THEN Cadena END), max(CASE Mes WHEN 11 THEN Cadena END), max(CASE Mes WHEN 12 THEN Cadena END)
  FROM DemoCadenas
 GROUP BY Empresa, Modelo, Anio;

-- National holidays of the years around today.
WITH RECURSIVE Anios(a) AS (SELECT CAST(strftime('%Y', 'now') AS INT) - 1 UNION ALL SELECT a + 1 FROM Anios WHERE a < CAST(strftime('%Y', 'now') AS INT) + 2),
     Fijos(Dia, Descripcion) AS (VALUES
        ('01-01', 'Año Nuevo'),
        ('03-24', 'Día Nacional de la Memoria por la Verdad y la Justicia'),
        ('04-02', 'Día del Veterano y de los Caídos en la Guerra de Malvinas'),
        ('05-01', 'Día del Trabajador'),
        ('05-25', 'Día de la Revolución de Mayo'),
        ('06-20', 'Paso a la Inmortalidad del Gral. Manuel Belgrano'),
        ('07-09', 'Día de la Independencia'),
        ('08-17', 'Paso a la Inmortalidad del Gral. José de San Martín'),
        ('10-12', 'Día del Respeto a la Diversidad Cultural'),
        ('11-20', 'Día de la Soberanía Nacional'),
        ('12-08', 'Inmaculada Concepción de María'),
        ('12-25', 'Navidad'))
INSERT INTO Feriados (Fecha, Descripcion) SELECT printf('%04d-', a) || Dia, Descripcion FROM Anios, Fijos;

-- The models' dated services from two days ago to three weeks ahead, on the
-- days their calendars mark; every ninth day's service is annulled.
WITH RECURSIVE Dias(n) AS (SELECT -2 UNION ALL SELECT n + 1 FROM Dias WHERE n < 21)
INSERT OR IGNORE INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Distribucion, Estado)
SELECT m.Empresa, m.Modelo, date('now', n || ' days') || ' ' || m.Hora || ':00', 'NO', m.Clase, m.Distribucion,
       CASE WHEN CAST(strftime('%d', date('now', n || ' days')) AS INT) % 9 = 0 THEN 'SE' ELSE 'AC' END
  FROM Modelos m, Dias
  JOIN DemoCadenas c ON c.Empresa = m.Empresa AND c.Modelo = m.Modelo
                    AND c.Anio = CAST(strftime('%Y', date('now', n || ' days')) AS INT)
                    AND c.Mes = CAST(strftime('%m', date('now', n || ' days')) AS INT)
 WHERE m.Anulado = 0
   AND substr(c.Cadena, CAST(strftime('%d', date('now', n || ' days')) AS INT), 1) = '1';

DROP TABLE DemoExcepciones;
DROP TABLE DemoMeses;
DROP TABLE DemoCadenas;
