-- Service models of the demo companies with their calendars, the holidays of
-- the years around today, and the dated services of the first six models for
-- the coming days; the lookups of the model editor. Periods are counted from
-- today, so the calendars always show current days: one model began before
-- today, one spans two years, one has ended, one runs every day. The daily
-- departures of the services board are the models 1001 to 9006 (odd codes
-- outbound, even codes their way back); some models are annulled, some end
-- within their company's alarm days, two pairs of unpaired models are
-- pre-linked, and a few carry meal types.

-- ---- lookups of the editor

INSERT INTO RecorridosEmpresas (Empresa, Recorrido)
SELECT 'ZOL', Recorrido FROM Recorridos WHERE Recorrido BETWEEN 101 AND 110 OR Recorrido IN (117, 118)
UNION ALL SELECT 'RPA', Recorrido FROM Recorridos WHERE Recorrido BETWEEN 111 AND 118;

INSERT INTO CalidadesLegales (Codigo, Descripcion) VALUES
    ('CO', 'Común'), ('SC', 'Semicama'), ('CA', 'Cama'), ('CE', 'Cama Ejecutivo'), ('CS', 'Cama Suite');

INSERT INTO ServiciosTiposLegales (Codigo, Descripcion) VALUES
    ('PU', 'Servicio Público'), ('TU', 'Servicio de Turismo'), ('ES', 'Servicio Especial'),
    ('IN', 'Servicio Internacional');

INSERT INTO Reintegros_Plantillas (Empresa, Codigo, Descripcion) VALUES
    ('ZOL', 'LD', 'Larga distancia diurno'), ('ZOL', 'NOC', 'Larga distancia nocturno'),
    ('ZOL', 'INT', 'Internacional'), ('RPA', 'SUR', 'Corredor sur'), ('RPA', 'COS', 'Costa Atlántica');

INSERT INTO Servicios_InfoPlantillas (Empresa, Codigo, Descripcion) VALUES
    ('ZOL', 'WI', 'WiFi, enchufes y baño'), ('ZOL', 'CAT', 'Catering a bordo'), ('ZOL', 'PRE', 'Premium nocturno'),
    ('RPA', 'BAS', 'Básico con baño'), ('RPA', 'TUR', 'Turismo con guía');

INSERT INTO Tarifarios_Tipos (Empresa, Codigo, Descripcion) VALUES
    ('ZOL', 'GEN', 'General'), ('ZOL', 'PRO', 'Promocional'), ('ZOL', 'INT', 'Internacional'),
    ('RPA', 'GEN', 'General'), ('RPA', 'EST', 'Estudiantil');

INSERT INTO Descuentos (Empresa, Tipo, Descripcion, Porcentaje) VALUES
    ('ZOL', 'JUB', 'Jubilados y pensionados', 10), ('ZOL', 'EST', 'Estudiantes', 15),
    ('ZOL', 'MEN', 'Menores de 12 años', 50), ('ZOL', 'DIS', 'Pasaje por discapacidad', 100),
    ('RPA', 'JUB', 'Jubilados y pensionados', 10), ('RPA', 'DOC', 'Docentes', 20),
    ('RPA', 'DIS', 'Pasaje por discapacidad', 100);

INSERT INTO PlanificacionOpciones (Empresa, PermiteIdaSinVuelta, DiasAlarmaVigencia) VALUES
    ('ZOL', 0, 30), ('RPA', 1, 30);

-- ---- the models

-- One row per model: its journey, seat map and the quality its services sell
-- (the model keeps none when the seat map carries qualities of its own),
-- its period and masks, and its states. Rol 'I' outbound of a pair (its
-- return is the next code), 'V' the return (the previous code), '' unpaired.
CREATE TEMP TABLE DemoPlan (
    Orden INTEGER PRIMARY KEY, Empresa TEXT, Modelo TEXT, Hora TEXT, Descripcion TEXT, Recorrido INT,
    Distribucion INT, Calidad TEXT, Clase TEXT, Linea TEXT, Grupo TEXT, Pool TEXT, Tipo TEXT,
    Desde TEXT, Hasta TEXT, Dias TEXT, Meses TEXT, Estado TEXT, Anulado INT, Rol TEXT, PVAuto INT);

-- The first models of the demo, with the calendars their tests know.
INSERT INTO DemoPlan (Empresa, Modelo, Hora, Descripcion, Recorrido, Distribucion, Calidad, Clase, Linea, Grupo, Pool,
                      Tipo, Desde, Hasta, Dias, Meses, Estado, Anulado, Rol, PVAuto) VALUES
    ('ZOL', '5101', '22:30', 'Retiro - Córdoba', 101, 1, 'CA', 'SEM', 'L010', 'NOCT', '', 'P',
     date(getdate(), 'start of month', '-1 month'), date(getdate(), 'start of year', '+2 years', '-1 day'),
     '1101111', '000000000000', 'AC', 0, '', 0),
    ('ZOL', '5102', '08:15', 'Retiro - Mar del Plata', 117, 2, 'SC', 'SEM', '', 'LARGA', 'PATL', 'T',
     date(getdate(), 'start of year', '+10 months'), date(getdate(), 'start of year', '+1 year', '+2 months', '-1 day'),
     '1000010', '000000000000', 'AC', 0, '', 0),
    ('ZOL', '5103', '23:50', 'Retiro - Mendoza (temporada)', 103, 3, 'CS', 'CAM', 'L020', 'NOCT', 'PCUY', 'P',
     date(getdate(), 'start of year', '+11 months', '+14 days'), date(getdate(), 'start of year', '+1 year', '+2 months', '+14 days'),
     '1000001', '110000000000', 'AC', 0, '', 0),
    ('ZOL', '5104', '10:00', 'Retiro - Rosario', 101, 41, 'SC', 'SEM', 'L010', 'LARGA', '', 'P',
     date(getdate()), date(getdate(), '+3 months'),
     '1111111', '111111111111', 'AC', 0, '', 0),
    ('RPA', '6101', '07:00', 'Bahía Blanca - Retiro (mañana)', 111, 1, 'CO', 'COM', 'P100', 'SUR', '', 'P',
     date(getdate(), 'start of month'), date(getdate(), 'start of month', '+12 months', '-1 day'),
     '0111110', '000000000000', 'AC', 0, '', 0),
    ('RPA', '6102', '14:00', 'Bahía Blanca - Neuquén', 115, 41, 'SC', 'SEM', 'P300', 'SUR', '', 'P',
     date(getdate(), 'start of month', '-6 months'), date(getdate(), 'start of month', '-1 month', '-1 day'),
     '0000011', '000000000000', 'IN', 0, '', 0);

-- The daily departures of the services board, every day of two years.
CREATE TEMP TABLE DemoSalidasModelos (Empresa TEXT, Modelo TEXT, Recorrido INT, Hora TEXT, Distribucion INT,
                                      Calidad TEXT, Clase TEXT, Linea TEXT, Grupo TEXT, Pool TEXT, Tipo TEXT);
INSERT INTO DemoSalidasModelos VALUES
    ('ZOL', '1001', 101, '07:30', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '1002', 102, '08:00', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '1003', 101, '13:00', 1, 'CA', 'CAM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '1004', 102, '14:30', 1, 'CA', 'CAM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '1005', 101, '22:30', 3, 'CS', 'CAM', 'L010', 'NOCT', '', 'P'),
    ('ZOL', '1006', 102, '23:15', 3, 'CS', 'CAM', 'L010', 'NOCT', '', 'P'),
    ('ZOL', '1007', 101, '17:45', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '1008', 102, '17:30', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '1009', 101, '00:30', 1, 'CA', 'CAM', 'L010', 'NOCT', '', 'P'),
    ('ZOL', '1010', 102, '01:00', 1, 'CA', 'CAM', 'L010', 'NOCT', '', 'P'),
    ('ZOL', '2001', 103, '19:00', 1, 'CA', 'CAM', 'L020', 'NOCT', 'PCUY', 'P'),
    ('ZOL', '2002', 104, '18:30', 1, 'CA', 'CAM', 'L020', 'NOCT', 'PCUY', 'P'),
    ('ZOL', '2003', 103, '21:45', 3, 'CS', 'CAM', 'L020', 'NOCT', 'PCUY', 'P'),
    ('ZOL', '2004', 104, '20:30', 3, 'CS', 'CAM', 'L020', 'NOCT', 'PCUY', 'P'),
    ('ZOL', '2005', 103, '09:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '2006', 104, '10:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '2007', 103, '15:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '2008', 104, '14:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '3001', 105, '17:00', 1, 'CA', 'CAM', 'L030', 'NOCT', 'PNOA', 'P'),
    ('ZOL', '3002', 106, '16:00', 1, 'CA', 'CAM', 'L030', 'NOCT', 'PNOA', 'P'),
    ('ZOL', '3003', 105, '20:00', 2, 'SC', 'SEM', 'L030', 'NOCT', 'PNOA', 'P'),
    ('ZOL', '3004', 106, '19:30', 2, 'SC', 'SEM', 'L030', 'NOCT', 'PNOA', 'P'),
    ('ZOL', '3005', 105, '07:00', 2, 'SC', 'SEM', 'L030', 'LARGA', 'PNOA', 'P'),
    ('ZOL', '3006', 106, '06:30', 2, 'SC', 'SEM', 'L030', 'LARGA', 'PNOA', 'P'),
    ('ZOL', '4001', 107, '06:45', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '4002', 108, '07:15', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '4003', 107, '15:20', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '4004', 108, '16:00', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '4005', 107, '23:55', 1, 'CA', 'CAM', 'L040', 'NOCT', 'PCUY', 'P'),
    ('ZOL', '5001', 109, '08:30', 1, 'EJ', 'EJE', 'L050', 'INTER', 'PCUY', 'I'),
    ('ZOL', '5002', 110, '09:30', 1, 'EJ', 'EJE', 'L050', 'INTER', 'PCUY', 'I'),
    ('ZOL', '5003', 109, '23:30', 1, 'CA', 'CAM', 'L050', 'INTER', 'PCUY', 'I'),
    ('ZOL', '5004', 110, '22:00', 1, 'CA', 'CAM', 'L050', 'INTER', 'PCUY', 'I'),
    ('RPA', '6001', 111, '08:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P'),
    ('RPA', '6002', 112, '09:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P'),
    ('RPA', '6003', 111, '22:00', 1, 'SC', 'SEM', 'P100', 'NOCT', '', 'P'),
    ('RPA', '6004', 112, '23:30', 1, 'SC', 'SEM', 'P100', 'NOCT', '', 'P'),
    ('RPA', '6005', 111, '14:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P'),
    ('RPA', '6006', 112, '13:30', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P'),
    ('RPA', '7001', 113, '07:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T'),
    ('RPA', '7002', 114, '07:30', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T'),
    ('RPA', '7003', 113, '16:30', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T'),
    ('RPA', '7004', 114, '17:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T'),
    ('RPA', '7005', 113, '11:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T'),
    ('RPA', '7006', 114, '12:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T'),
    ('RPA', '8001', 115, '20:00', 1, 'CA', 'SEM', 'P300', 'SUR', '', 'P'),
    ('RPA', '8002', 116, '19:00', 1, 'CA', 'SEM', 'P300', 'SUR', '', 'P'),
    ('RPA', '9001', 117, '06:00', 1, 'SC', 'SEM', 'P400', 'COSTA', 'PATL', 'T'),
    ('RPA', '9002', 118, '07:00', 1, 'SC', 'SEM', 'P400', 'COSTA', 'PATL', 'T'),
    ('RPA', '9003', 117, '12:30', 1, 'CO', 'COM', 'P400', 'COSTA', 'PATL', 'T'),
    ('RPA', '9004', 118, '15:00', 1, 'CO', 'COM', 'P400', 'COSTA', 'PATL', 'T'),
    ('RPA', '9005', 117, '23:59', 1, 'SC', 'SEM', 'P400', 'NOCT', 'PATL', 'T'),
    ('RPA', '9006', 118, '23:45', 1, 'SC', 'SEM', 'P400', 'NOCT', 'PATL', 'T'),
    -- Unpaired departures kept pre-linked two by two (see below).
    ('ZOL', '4007', 107, '09:30', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P'),
    ('ZOL', '4009', 107, '14:00', 2, 'SC', 'SEM', 'L040', 'LARGA', 'PCUY', 'P'),
    ('RPA', '8003', 115, '06:30', 1, 'CO', 'COM', 'P300', 'SUR', '', 'P'),
    ('RPA', '8005', 115, '11:00', 1, 'CO', 'COM', 'P300', 'SUR', '', 'P'),
    -- Departures given up: annulled models.
    ('ZOL', '1011', 101, '06:00', 2, 'SC', 'SEM', 'L010', 'LARGA', '', 'P'),
    ('ZOL', '2009', 103, '12:00', 2, 'SC', 'SEM', 'L020', 'LARGA', 'PCUY', 'P'),
    ('RPA', '6007', 111, '17:00', 1, 'CO', 'COM', 'P100', 'SUR', '', 'P'),
    ('RPA', '7007', 113, '19:00', 1, 'CO', 'COM', 'P200', 'COSTA', 'PATL', 'T');

INSERT INTO DemoPlan (Empresa, Modelo, Hora, Descripcion, Recorrido, Distribucion, Calidad, Clase, Linea, Grupo, Pool,
                      Tipo, Desde, Hasta, Dias, Meses, Estado, Anulado, Rol, PVAuto)
SELECT s.Empresa, s.Modelo, s.Hora, r.Descripcion, s.Recorrido, s.Distribucion, s.Calidad, s.Clase, s.Linea, s.Grupo,
       s.Pool, s.Tipo,
       date(getdate(), 'start of year', '-1 year'),
       CASE WHEN s.Modelo IN ('3003', '3004') THEN date(getdate(), '+20 days')
            WHEN s.Modelo IN ('7005', '7006') THEN date(getdate(), '+10 days')
            ELSE date(getdate(), 'start of year', '+2 years', '-1 day') END,
       CASE WHEN s.Grupo = 'NOCT' AND s.Empresa = 'RPA' THEN '1111101' ELSE '1111111' END,
       CASE WHEN s.Grupo = 'COSTA' THEN '111000000011' ELSE '000000000000' END,
       CASE WHEN s.Modelo IN ('1009', '1010', '4005', '4007', '4009', '1011', '2009', '6007', '7007') THEN 'IN'
            ELSE 'AC' END,
       CASE WHEN s.Modelo IN ('1011', '2009', '6007', '7007') THEN 1 ELSE 0 END,
       CASE WHEN s.Modelo IN ('4005', '4007', '4009', '8003', '8005', '1011', '2009', '6007', '7007') THEN ''
            WHEN CAST(s.Modelo AS INT) % 2 = 1 THEN 'I' ELSE 'V' END,
       CASE WHEN s.Modelo IN ('1001', '1002', '2005', '2006', '9001', '9002') THEN 1 ELSE 0 END
  FROM DemoSalidasModelos s
  JOIN Recorridos r ON r.Recorrido = s.Recorrido;

-- Whether a seat map carries qualities of its own (more than one class).
CREATE TEMP TABLE DemoPlanosConCalidades AS
SELECT Empresa, Distribucion FROM DistribucionesCalidades GROUP BY Empresa, Distribucion HAVING count(*) > 1;

-- The journeys' ends and lengths.
CREATE TEMP TABLE DemoRecorridosExtremos AS
SELECT rp.Recorrido,
       (SELECT p.Parada FROM RecorridosParadas x JOIN Paradas p ON p.Parada = x.Parada
         WHERE x.Recorrido = rp.Recorrido ORDER BY x.Orden LIMIT 1) AS Origen,
       (SELECT p.Localidad FROM RecorridosParadas x JOIN Paradas p ON p.Parada = x.Parada
         WHERE x.Recorrido = rp.Recorrido ORDER BY x.Orden DESC LIMIT 1) AS Destino,
       (SELECT max(h.MinutosSalida) FROM RecorridosHorarios h WHERE h.Recorrido = rp.Recorrido) AS Minutos,
       (SELECT max(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = rp.Recorrido) AS Kms
  FROM (SELECT DISTINCT Recorrido FROM RecorridosParadas) rp;

INSERT INTO Modelos (Empresa, Modelo, Hora, Descripcion, Recorrido, Distribucion, Calidad, CalidadLegal, Clase,
                     TipoServicio, Provincia, EmpresaTransportista, Comentario, VigenciaDesde, VigenciaHasta, Dias,
                     Meses, HorasPactadas, KmsPactados, PlantillaReintegro, Linea, RestringirPorcentaje,
                     TipoServicioLegal, Pool, InfoPlantilla, Grupo, PuntosAPF, OrdenSalida, CodigoCNRT, Catering,
                     CNRTListaPaxAutom, TarifaTipo, IdOperador, AgenciaTrafico, Estado, Anulado, BajaFecha,
                     BajaUsuario, BajaComentario, Ida, Vuelta, PVAutomatica, AltaFecha, AltaUsuario)
SELECT d.Empresa, d.Modelo, d.Hora, d.Descripcion, d.Recorrido, d.Distribucion,
       CASE WHEN c.Distribucion IS NULL THEN d.Calidad END,
       (SELECT l.Codigo FROM CalidadesServicios q JOIN CalidadesLegales l ON l.Descripcion = q.CalidadLegal
         WHERE q.Empresa = d.Empresa AND q.Calidad = d.Calidad),
       d.Clase,
       CASE WHEN d.Tipo = 'I' THEN 'I' WHEN d.Grupo = 'COSTA' THEN 'P' ELSE 'N' END,
       CASE WHEN d.Grupo = 'COSTA' THEN 'BUE' END,
       d.Empresa,
       coalesce(e.Destino, ''),
       d.Desde || ' 00:00:00', d.Hasta || ' 00:00:00', d.Dias, d.Meses,
       round(coalesce(e.Minutos, 0) / 60.0, 2), coalesce(e.Kms, 0),
       CASE WHEN d.Empresa = 'ZOL' THEN CASE d.Grupo WHEN 'NOCT' THEN 'NOC' WHEN 'INTER' THEN 'INT' ELSE 'LD' END
            ELSE CASE d.Grupo WHEN 'COSTA' THEN 'COS' ELSE 'SUR' END END,
       nullif(d.Linea, ''),
       CASE WHEN d.Grupo = 'NOCT' THEN 20 ELSE 0 END,
       CASE d.Tipo WHEN 'I' THEN 'IN' WHEN 'T' THEN 'TU' ELSE 'PU' END,
       nullif(d.Pool, ''),
       CASE WHEN d.Empresa = 'ZOL' THEN CASE WHEN d.Calidad = 'CS' THEN 'PRE' WHEN d.Grupo = 'NOCT' THEN 'CAT' ELSE 'WI' END
            ELSE CASE d.Grupo WHEN 'COSTA' THEN 'TUR' ELSE 'BAS' END END,
       d.Grupo,
       CASE WHEN d.Grupo = 'NOCT' THEN 100 ELSE 0 END,
       'Dársena ' || (10 + d.Orden % 25),
       CASE WHEN d.Tipo = 'I' THEN 40000 + d.Orden ELSE 10000 + d.Orden END,
       CASE WHEN d.Grupo = 'NOCT' THEN 3 WHEN d.Grupo IN ('LARGA', 'INTER') THEN 2 ELSE 1 END,
       CASE WHEN d.Tipo = 'I' THEN 1 ELSE 0 END,
       CASE WHEN d.Tipo = 'I' THEN 'INT' WHEN d.Empresa = 'RPA' AND d.Grupo = 'COSTA' THEN 'EST' ELSE 'GEN' END,
       CASE WHEN d.Tipo = 'I' THEN '00417' ELSE '' END,
       coalesce((SELECT a.Agencia FROM RecorridosParadas x JOIN Agencias a ON a.Parada = x.Parada
                  WHERE x.Recorrido = d.Recorrido AND a.Empresa = d.Empresa AND a.EsTrafico = 'S' AND a.Activa = 'S'
                  ORDER BY x.Orden, a.Agencia LIMIT 1),
                (SELECT min(a.Agencia) FROM Agencias a WHERE a.Empresa = d.Empresa AND a.EsCabecera = 'S')),
       d.Estado, d.Anulado,
       CASE WHEN d.Anulado = 1 THEN datetime(getdate(), 'start of day', '-' || (5 + d.Orden % 40) || ' days', '+10 hours') END,
       CASE WHEN d.Anulado = 1 THEN 'SUPERV' ELSE '' END,
       CASE d.Modelo WHEN '1011' THEN 'Se reemplaza por el 1001 de las 07:30'
                     WHEN '2009' THEN 'Baja de demanda en el horario del mediodía'
                     WHEN '6007' THEN 'Unidad reasignada al 6005'
                     WHEN '7007' THEN 'Fin del convenio con el municipio' ELSE '' END,
       CASE WHEN d.Rol = 'I' THEN 1 ELSE 0 END,
       CASE d.Rol WHEN 'I' THEN printf('%04d', CAST(d.Modelo AS INT) + 1)
                  WHEN 'V' THEN printf('%04d', CAST(d.Modelo AS INT) - 1) END,
       d.PVAuto,
       min(datetime(d.Desde, '-20 days', '+9 hours'), datetime(getdate(), 'start of day', '-' || (1 + d.Orden % 20) || ' days', '+9 hours')),
       'SUPERV'
  FROM DemoPlan d
  LEFT JOIN DemoPlanosConCalidades c ON c.Empresa = d.Empresa AND c.Distribucion = d.Distribucion
  LEFT JOIN DemoRecorridosExtremos e ON e.Recorrido = d.Recorrido
 ORDER BY d.Orden;

-- Departure order numbers, by company and traffic office, in departure order.
UPDATE Modelos SET NroOrdenSalida = (
    SELECT count(*) FROM Modelos o
     WHERE o.Empresa = Modelos.Empresa AND o.AgenciaTrafico = Modelos.AgenciaTrafico AND o.Anulado = 0
       AND (o.Hora < Modelos.Hora OR (o.Hora = Modelos.Hora AND o.Modelo <= Modelos.Modelo)))
WHERE Empresa = 'ZOL' AND Anulado = 0;

-- Pre-links: two unpaired models that share one bus from a stop of the first.
INSERT INTO ModelosPreVinculaciones (Empresa, Modelo1, Modelo2, ParadaDesde, AltaFecha, AltaUsuario)
SELECT 'ZOL', '4007', '4009', (SELECT Parada FROM Paradas WHERE Abreviatura = 'VDO'), datetime(getdate(), '-30 days'), 'SUPERV'
UNION ALL
SELECT 'RPA', '8003', '8005', (SELECT Parada FROM Paradas WHERE Abreviatura = 'NQN'), datetime(getdate(), '-12 days'), 'SUPERV';

-- Meal types on the sections of the night coaches to Mendoza and Tucumán.
INSERT INTO ModelosViandas (Empresa, Modelo, OrdenDesde, OrdenHasta, Calidad, TipoVianda)
SELECT m.Empresa, m.Modelo, x.Desde, x.Hasta, x.Calidad, x.Tipo
  FROM Modelos m,
       (SELECT 1 AS Desde, 4 AS Hasta, 'CAM' AS Calidad, 'CENA' AS Tipo
        UNION ALL SELECT 4, 8, 'CAM', 'DESAYUNO' UNION ALL SELECT 1, 8, 'SEM', 'REFRIGERIO') x
 WHERE m.Empresa = 'ZOL' AND m.Modelo IN ('2001', '2002', '3001', '3002');

INSERT INTO ModelosDescuentos (Empresa, Modelo, Tipo)
SELECT m.Empresa, m.Modelo, d.Tipo
  FROM Modelos m JOIN Descuentos d ON d.Empresa = m.Empresa
 WHERE m.Anulado = 0 AND (d.Tipo IN ('JUB', 'DIS') OR (d.Tipo = 'EST' AND m.Grupo = 'LARGA')
                          OR (d.Tipo = 'DOC' AND m.Grupo = 'COSTA'));

DROP TABLE DemoPlan;
DROP TABLE DemoSalidasModelos;
DROP TABLE DemoPlanosConCalidades;
DROP TABLE DemoRecorridosExtremos;

-- Days marked one by one against the masks: 'N' not run though a box covers it.
CREATE TEMP TABLE DemoExcepciones (Empresa TEXT, Modelo TEXT, Fecha TEXT, Marca TEXT);
WITH RECURSIVE Anios(a) AS (SELECT CAST(strftime('%Y', getdate()) AS INT) - 1 UNION ALL SELECT a + 1 FROM Anios WHERE a < CAST(strftime('%Y', getdate()) AS INT) + 2)
INSERT INTO DemoExcepciones
SELECT 'ZOL', '5101', printf('%04d-12-24', a), 'N' FROM Anios
UNION ALL SELECT 'ZOL', '5101', printf('%04d-12-31', a), 'N' FROM Anios
UNION ALL SELECT 'ZOL', '5102', printf('%04d-12-25', a), 'N' FROM Anios
UNION ALL SELECT 'ZOL', '5102', printf('%04d-01-01', a), 'N' FROM Anios
UNION ALL SELECT m.Empresa, m.Modelo, printf('%04d-12-25', a), 'N' FROM Anios, Modelos m WHERE m.Grupo = 'NOCT';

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
WITH RECURSIVE Anios(a) AS (SELECT CAST(strftime('%Y', getdate()) AS INT) - 1 UNION ALL SELECT a + 1 FROM Anios WHERE a < CAST(strftime('%Y', getdate()) AS INT) + 2),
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

-- The first models' dated services from two days ago to three weeks ahead, on
-- the days their calendars mark, as the season simulation puts them on sale:
-- the model's journey (so their stops, ends and arrival), seat map, class,
-- quality, line, group, pool and traffic office; today's service and every
-- ninth day's from it are off sale. (The board's departures have their services already.)
WITH RECURSIVE Dias(n) AS (SELECT -2 UNION ALL SELECT n + 1 FROM Dias WHERE n < 21)
INSERT OR IGNORE INTO Servicios (
    Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Grupo,
    Pool, Calidad, TipoServicio, OrdenSalida, Anuncio, EsIda, CNRTListaPaxAutom, TarifaTipo, CaracteristicaServ,
    InfoPlantilla, IdOperador, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores, AltaFecha, AltaUsuario)
SELECT m.Empresa, m.Modelo, date(getdate(), n || ' days') || ' ' || m.Hora || ':00',
       CASE WHEN m.TipoServicio = 'I' THEN 'IN' ELSE 'NO' END, m.Clase, m.Recorrido, m.Distribucion,
       CASE WHEN (n % 9 + 9) % 9 = 0 THEN 'IN' ELSE 'AC' END,
       datetime(date(getdate(), n || ' days') || ' ' || m.Hora || ':00',
                '+' || (SELECT max(h.MinutosSalida) FROM RecorridosHorarios h WHERE h.Recorrido = m.Recorrido) || ' minutes'),
       m.AgenciaTrafico, m.Linea, m.Grupo, m.Pool, coalesce(m.Calidad, q.Calidad),
       CASE m.TipoServicioLegal WHEN 'TU' THEN 'T' WHEN 'ES' THEN 'E' WHEN 'IN' THEN 'I' ELSE 'P' END,
       m.OrdenSalida, m.Comentario, CASE WHEN coalesce(m.Vuelta, '') <> '' THEN m.Ida END, m.CNRTListaPaxAutom,
       coalesce(m.TarifaTipo, ''), coalesce(ip.Descripcion, ''), coalesce(m.InfoPlantilla, ''), m.IdOperador,
       CAST(round(m.KmsPactados) AS INT), CAST(round(m.HorasPactadas) AS INT),
       CASE WHEN coalesce(m.Calidad, q.Calidad) IN ('CA', 'CS', 'EJ') THEN 1 ELSE 0 END,
       CASE WHEN m.HorasPactadas > 8 THEN 1 ELSE 0 END,
       datetime(getdate(), 'start of day', (n - 35) || ' days', '+9 hours'), 'SUPERV'
  FROM Modelos m, Dias
  JOIN DemoCadenas c ON c.Empresa = m.Empresa AND c.Modelo = m.Modelo
                    AND c.Anio = CAST(strftime('%Y', date(getdate(), n || ' days')) AS INT)
                    AND c.Mes = CAST(strftime('%m', date(getdate(), n || ' days')) AS INT)
  LEFT JOIN Servicios_InfoPlantillas ip ON ip.Empresa = m.Empresa AND ip.Codigo = m.InfoPlantilla
  LEFT JOIN CalidadesServicios q ON q.Empresa = m.Empresa
        AND q.Calidad = (SELECT min(x.Calidad) FROM CalidadesServicios x JOIN CalidadesLegales l ON l.Descripcion = x.CalidadLegal
                          WHERE x.Empresa = m.Empresa AND l.Codigo = m.CalidadLegal)
 WHERE m.Anulado = 0 AND m.Modelo IN ('5101', '5102', '5103', '5104', '6101', '6102')
   AND substr(c.Cadena, CAST(strftime('%d', date(getdate(), n || ' days')) AS INT), 1) = '1';

DROP TABLE DemoExcepciones;
DROP TABLE DemoMeses;
DROP TABLE DemoCadenas;
