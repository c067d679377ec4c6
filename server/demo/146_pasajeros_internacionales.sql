-- International passenger lists: the first two Mendoza - Santiago de Chile
-- trips still to run with eight seats free, whose passengers of several
-- nationalities buy eight of them over the whole journey (the tickets the
-- rest of the demo sold for them carry their passengers too); the first
-- trip's list stored whole (every ticket's passenger with the documents,
-- one passenger added by hand, one pre-boarded) with its manifest header and
-- crew, the second one's still as the sale left it; the companies' rules
-- for the passengers' data; the agencies' countries and currencies; and the
-- manifest's report model.

-- A seat is free on a trip when nothing is sold, reserved, stocked or being
-- sold on it.
CREATE TEMP TABLE DemoLibresInt AS
SELECT s.ServicioId, s.Fecha, CAST(b.Texto AS INT) AS Butaca,
       ROW_NUMBER() OVER (PARTITION BY s.ServicioId ORDER BY CAST(b.Texto AS INT)) AS n
  FROM Servicios s
  JOIN DistribucionesButacas b ON b.Empresa = s.Empresa AND b.Distribucion = s.Distribucion AND b.Color = 16777088
 WHERE s.Empresa = 'ZOL' AND s.Servicio = '5001' AND s.Estado = 'AC' AND s.Fecha >= date(getdate())
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = s.ServicioId AND t.Butaca = CAST(b.Texto AS INT))
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacas k WHERE k.ServicioId = s.ServicioId AND k.Butaca = CAST(b.Texto AS INT)
                                                      AND k.AgenciaStock IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasEnVenta e WHERE e.ServicioId = s.ServicioId
                                                             AND e.Butaca = CAST(b.Texto AS INT));
CREATE TEMP TABLE DemoViajesInt AS
SELECT ServicioId, row_number() OVER (ORDER BY Fecha) AS k FROM DemoLibresInt
 WHERE n = 8 ORDER BY Fecha LIMIT 2;
CREATE TEMP TABLE DemoPasajerosInt (n INTEGER PRIMARY KEY, Apellido TEXT, Nombre TEXT, TipoDoc TEXT, NroDoc TEXT, Nacionalidad TEXT,
                                    Sexo TEXT, Nacimiento TEXT, Residencia TEXT, Ocupacion TEXT, Telefono TEXT, EstadoCivil TEXT);
INSERT INTO DemoPasajerosInt VALUES
    (1, 'GARCÍA', 'ELENA MARÍA', 'DNI', '27456123', 'ARG', 'F', '1987-03-14', 'ARG', 'Docente', '2615551234', 'C'),
    (2, 'MUÑOZ', 'JOSÉ IGNACIO', 'CI', '12345678', 'CHI', 'M', '1979-11-02', 'CHI', 'Comerciante', '56912345678', 'S'),
    (3, 'SOUZA', 'PEDRO HENRIQUE', 'PAS', 'FX123456', 'BRA', 'M', '1990-07-27', 'BRA', 'Profesional independiente', '5541999887766', 'C'),
    (4, 'RODRÍGUEZ', 'LUCÍA', 'CI', '43218765', 'URU', 'F', '1995-05-09', 'ARG', 'Estudiante', '2614449876', 'S'),
    (5, 'O''BRIEN', 'PATRICIO', 'DNI', '30111222', 'ARG', 'M', '1982-01-30', 'ARG', 'Médico', '', 'C'),
    (6, 'BENÍTEZ', 'ANA', 'CI', '4567890', 'PAR', 'F', '1975-09-18', 'PAR', 'Jubilado', '', 'V'),
    (7, 'PÉREZ', 'TOMÁS', 'DNI', '40123987', 'ARG', 'M', '1998-12-05', 'ARG', 'Empleado', '', 'S'),
    (8, 'SILVA', 'CAMILA', 'CI', '19876543', 'CHI', 'F', '1993-04-21', 'CHI', 'Empleado', '', 'S');

-- The seats they bought, from the first stop to the last of the trip, sold
-- at Retiro; and their tickets.
CREATE TEMP TABLE DemoAsientosInt AS
SELECT v.ServicioId, v.k, l.n, l.Butaca, 9460000 + v.k * 100 + l.n AS Boleto
  FROM DemoViajesInt v JOIN DemoLibresInt l ON l.ServicioId = v.ServicioId AND l.n <= 8;
INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT a.ServicioId, a.Butaca, 1, (SELECT max(rp.Orden) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido), 'V'
  FROM DemoAsientosInt a JOIN Servicios s ON s.ServicioId = a.ServicioId;
INSERT INTO ServiciosButacasTramosAgencias (ServicioId, Butaca, OrdenDesde, AgenciaVenta)
SELECT ServicioId, Butaca, 1, 'RET001' FROM DemoAsientosInt;
UPDATE Servicios
   SET Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V'),
       Transacciones = Transacciones + (SELECT count(*) FROM DemoAsientosInt a WHERE a.ServicioId = Servicios.ServicioId)
 WHERE ServicioId IN (SELECT ServicioId FROM DemoViajesInt);
INSERT INTO Boletos (Empresa, Boleto, BoletoInt, Agencia, ServicioId, Origen, Destino, Butaca, Calidad, Importe, FechaVenta, Usuario)
SELECT 'ZOL', a.Boleto, a.Boleto, 'RET001', a.ServicioId,
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1),
       (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1),
       a.Butaca, coalesce(s.Calidad, ''), 58500 + a.n * 250,
       min(datetime(s.Fecha, '-' || (a.n + 3) || ' days'), datetime(getdate(), '-' || a.n || ' hours')), 'BOLRET1'
  FROM DemoAsientosInt a JOIN Servicios s ON s.ServicioId = a.ServicioId;
INSERT INTO BoletosPasajeros (Empresa, Boleto, Apellido, Nombre, Telefono, TipoDocumento, NumDocumento, Sexo, Nacionalidad)
SELECT 'ZOL', a.Boleto, p.Apellido, p.Nombre, p.Telefono, 'DN', p.NroDoc, p.Sexo,
       (SELECT Descripcion FROM Paises WHERE Pais = p.Nacionalidad)
  FROM DemoAsientosInt a JOIN DemoPasajerosInt p ON p.n = a.n;

-- The other tickets sold for the two trips carry passengers of this route,
-- a name of its own each in seat order.
CREATE TEMP TABLE DemoOtrosInt (n INTEGER PRIMARY KEY, Apellido TEXT, Nombre TEXT, TipoDoc TEXT, Nacionalidad TEXT, Sexo TEXT);
INSERT INTO DemoOtrosInt VALUES
    (0, 'ACOSTA', 'MIRTA BEATRIZ', 'DNI', 'ARG', 'F'), (1, 'CARRASCO', 'FELIPE ANDRÉS', 'CI', 'CHI', 'M'),
    (2, 'VILLALBA', 'NORMA', 'DNI', 'ARG', 'F'), (3, 'ESPINOZA', 'RODRIGO', 'CI', 'CHI', 'M'),
    (4, 'QUIROGA', 'MARCELA', 'DNI', 'ARG', 'F'), (5, 'ALMEIDA', 'BRUNO', 'PAS', 'BRA', 'M'),
    (6, 'FERREIRA', 'INÉS', 'CI', 'URU', 'F'), (7, 'TAPIA', 'GONZALO', 'CI', 'CHI', 'M'),
    (8, 'LEDESMA', 'ROSA', 'DNI', 'ARG', 'F'), (9, 'CONTRERAS', 'MATÍAS', 'CI', 'CHI', 'M'),
    (10, 'OLIVEIRA', 'LARISSA', 'PAS', 'BRA', 'F'), (11, 'GAUNA', 'HÉCTOR', 'DNI', 'ARG', 'M'),
    (12, 'SOSA', 'VALENTINA', 'CI', 'URU', 'F'), (13, 'VERGARA', 'CRISTIÁN', 'CI', 'CHI', 'M'),
    (14, 'MALDONADO', 'GRACIELA', 'DNI', 'ARG', 'F'), (15, 'RIQUELME', 'NICOLÁS', 'DNI', 'ARG', 'M'),
    (16, 'FUENTES', 'CAROLINA', 'CI', 'CHI', 'F'), (17, 'BARBOSA', 'THIAGO', 'PAS', 'BRA', 'M'),
    (18, 'AQUINO', 'LIDIA', 'CI', 'PAR', 'F'), (19, 'MOLINA', 'ESTEBAN', 'DNI', 'ARG', 'M'),
    (20, 'PIZARRO', 'DANIELA', 'CI', 'CHI', 'F'), (21, 'CASTRO', 'JULIO', 'CI', 'URU', 'M'),
    (22, 'GIMÉNEZ', 'ELSA', 'DNI', 'ARG', 'F'), (23, 'ARAYA', 'PABLO', 'CI', 'CHI', 'M');
CREATE TEMP TABLE DemoOtrosBoletosInt AS
SELECT b.Empresa, b.Boleto, b.ServicioId, b.Butaca, v.k,
       (row_number() OVER (PARTITION BY b.ServicioId ORDER BY b.Butaca, b.Boleto) - 1) % 24 AS n
  FROM Boletos b JOIN DemoViajesInt v ON v.ServicioId = b.ServicioId
 WHERE b.Boleto NOT BETWEEN 9460000 AND 9469999;
UPDATE BoletosPasajeros
   SET (Apellido, Nombre, TipoDocumento, NumDocumento, Sexo, Nacionalidad) =
       (SELECT o.Apellido, o.Nombre, CASE o.TipoDoc WHEN 'PAS' THEN 'PA' WHEN 'CI' THEN 'CI' ELSE 'DN' END,
               CAST(28000000 + t.Boleto % 1000000 AS TEXT), o.Sexo, (SELECT Descripcion FROM Paises WHERE Pais = o.Nacionalidad)
          FROM DemoOtrosBoletosInt t JOIN DemoOtrosInt o ON o.n = t.n
         WHERE t.Empresa = BoletosPasajeros.Empresa AND t.Boleto = BoletosPasajeros.Boleto)
 WHERE EXISTS (SELECT 1 FROM DemoOtrosBoletosInt t WHERE t.Empresa = BoletosPasajeros.Empresa AND t.Boleto = BoletosPasajeros.Boleto);

-- The first trip's stored list, and one passenger added by hand (a child
-- travelling on a passenger's lap).
INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre, TipoDoc, NroDoc, Nacionalidad, Prebase)
SELECT a.ServicioId, CAST(a.Boleto AS TEXT), a.Butaca, p.Apellido || ', ' || p.Nombre, p.TipoDoc, p.NroDoc,
       p.Nacionalidad, CASE WHEN p.n = 2 THEN '1' ELSE '0' END
  FROM DemoAsientosInt a JOIN DemoPasajerosInt p ON p.n = a.n WHERE a.k = 1;
INSERT INTO ServiciosPasajerosIntDatos (Identidad, Orden, FechaNacimiento, Ocupacion, Sexo, PaisResidencia, Telefono, EstadoCivil,
                                        Modificacion, Usuario)
SELECT i.Identidad, p.n, p.Nacimiento || ' 00:00:00', p.Ocupacion, p.Sexo, p.Residencia, p.Telefono, p.EstadoCivil, getdate(), 'SUPERV'
  FROM ServiciosPasajerosInt i JOIN DemoViajesInt v ON v.ServicioId = i.ServicioId AND v.k = 1
  JOIN DemoAsientosInt a ON a.k = v.k AND CAST(a.Boleto AS TEXT) = i.Boleto JOIN DemoPasajerosInt p ON p.n = a.n;
INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre, TipoDoc, NroDoc, Nacionalidad)
SELECT t.ServicioId, CAST(t.Boleto AS TEXT), t.Butaca, o.Apellido || ', ' || o.Nombre, o.TipoDoc,
       CAST(28000000 + t.Boleto % 1000000 AS TEXT), o.Nacionalidad
  FROM DemoOtrosBoletosInt t JOIN DemoOtrosInt o ON o.n = t.n JOIN Boletos b ON b.Empresa = t.Empresa AND b.Boleto = t.Boleto
 WHERE t.k = 1 AND b.Anulado = 0 AND b.Devuelto = 0;
INSERT INTO ServiciosPasajerosIntDatos (Identidad, Orden, FechaNacimiento, Ocupacion, Sexo, PaisResidencia, EstadoCivil,
                                        Modificacion, Usuario)
SELECT i.Identidad, 9 + row_number() OVER (ORDER BY i.Butaca, i.Boleto),
       date('1950-01-01', '+' || (CAST(i.Boleto AS INT) * 7919 % 20000) || ' days') || ' 00:00:00', 'Empleado', o.Sexo,
       o.Nacionalidad, 'S', getdate(), 'SUPERV'
  FROM ServiciosPasajerosInt i JOIN DemoOtrosBoletosInt t ON t.ServicioId = i.ServicioId AND CAST(t.Boleto AS TEXT) = i.Boleto
  JOIN DemoOtrosInt o ON o.n = t.n
 WHERE t.k = 1;
INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre, TipoDoc, NroDoc, Nacionalidad)
SELECT ServicioId, 'DEMO', 0, 'SOUZA, MARIANA', 'PAS', 'FX654321', 'BRA' FROM DemoViajesInt WHERE k = 1;
UPDATE ServiciosPasajerosInt SET Boleto = 'M' || Identidad WHERE Boleto = 'DEMO';
INSERT INTO ServiciosPasajerosIntDatos (Identidad, Orden, FechaNacimiento, Ocupacion, Sexo, PaisResidencia, EstadoCivil, Usuario)
SELECT Identidad, 9, '2016-08-11 00:00:00', 'Estudiante', 'F', 'BRA', 'S', 'SUPERV' FROM ServiciosPasajerosInt WHERE Nombre = 'SOUZA, MARIANA';

-- The manifest header of the first trip.
INSERT INTO ServiciosPasajerosIntCabecera (ServicioId, Dominio, Interno, Nacion, ConFecha, SalidaDe, EntradaA, Por, ConsignadoA,
                                           Conductor1, Conductor2, FechaNacC1, FechaNacC2, HoraCabecera, ChasisNro, MotorNro,
                                           TipoDocC1, TipoDocC2, SexoC1, SexoC2, DocumentoC1, DocumentoC2, NacionalidadC1,
                                           NacionalidadC2, PaisResidenciaC1, PaisResidenciaC2, Modificacion, Usuario)
SELECT s.ServicioId, coalesce(i.Patente, ''), coalesce(CAST(i.Interno AS TEXT), ''), 'Argentina',
       strftime('%d/%m/%Y', datetime(s.Fecha, '+6 hours')), 'Mendoza', 'Santiago de Chile', 'Paso Cristo Redentor',
       'Terminal Alameda - Santiago', 'RÍOS, MARTÍN', 'LUNA, DIEGO', '14/03/1975', '02/11/1980',
       strftime('%H:%M', datetime(s.Fecha, '+6 hours')), coalesce(i.Chasis, ''),
       coalesce((SELECT m.Motor FROM InternosMotores m WHERE m.Empresa = i.Empresa AND m.Interno = i.Interno), ''),
       'DNI Documento Nacional de Identidad', 'DNI Documento Nacional de Identidad', 'M Masculino', 'M Masculino',
       '22333444', '25666777', 'AR Argentina', 'AR Argentina', 'AR Argentina', 'AR Argentina', getdate(), 'SUPERV'
  FROM Servicios s JOIN DemoViajesInt v ON v.ServicioId = s.ServicioId AND v.k = 1
  LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno;

-- Each company's rules for international sale: names, surnames, document,
-- birth date, nationality and sex required; names in capitals.
INSERT INTO PasajerosParametros (Empresa, TipoServicio, TipoOperacion, Campo, Obligatorio, Mayusculas, Formato, Orden)
SELECT e.Empresa, 'I', 'V', c.Campo, c.Obligatorio, c.Mayusculas, '', c.Orden
  FROM Empresas e CROSS JOIN (SELECT 'Apellidos' AS Campo, '1' AS Obligatorio, '1' AS Mayusculas, 1 AS Orden
                              UNION ALL SELECT 'Nombres', '1', '1', 2 UNION ALL SELECT 'Tipo de Documento', '1', '0', 3
                              UNION ALL SELECT 'Nº de Documento', '1', '0', 4 UNION ALL SELECT 'Fecha de Nacimiento', '1', '0', 5
                              UNION ALL SELECT 'Nacionalidad', '1', '0', 6 UNION ALL SELECT 'Sexo', '1', '0', 7
                              UNION ALL SELECT 'Teléfono', '0', '0', 8 UNION ALL SELECT 'Estado Civil', '0', '0', 9
                              UNION ALL SELECT 'E-Mail', '0', '0', 10) c
 WHERE e.Empresa IN ('ZOL', 'RPA');

INSERT INTO AgenciasPaisMoneda (Agencia, Pais, Moneda, MonedaCombinacion)
SELECT a.Agencia, coalesce((SELECT pa.Pais FROM Paradas pd JOIN Paises pa ON pa.Descripcion = pd.Pais WHERE pd.Parada = a.Parada), 'ARG'),
       '$', 'U$S'
  FROM Agencias a;

INSERT INTO ReportesModelos (Empresa, ReporteID, SistemaOperativoID, TipoImpresoraID, ModeloID, Reporte, Descripcion) VALUES
    ('ZOL', 3, 0, 0, '1', 'ManifiestoInternacional.rpt', 'Manifiesto internacional'),
    ('RPA', 3, 0, 0, '1', 'ManifiestoInternacional.rpt', 'Manifiesto internacional');

DROP TABLE DemoPasajerosInt;
DROP TABLE DemoOtrosBoletosInt;
DROP TABLE DemoOtrosInt;
DROP TABLE DemoAsientosInt;
DROP TABLE DemoViajesInt;
DROP TABLE DemoLibresInt;
