-- Off-line services: the priced-item catalogue, the record of every demo
-- off-line trip (new-format ones with stop codes and items, old-format ones
-- with free-text places and amenities), passenger lists and headers for the
-- first trips, the codes international passenger data refers to, engine
-- numbers of the buses and the international passengers of a few trips.

INSERT INTO ViajesEspecialesItems (Codigo, Descripcion, CostoAdicional, CalculaPorKilometros, ValorKilometro, ValorImporte) VALUES
    (1, 'Kilómetros excedentes', 1, 1, 950.00, 0),
    (2, 'Servicio de catering', 1, 0, 0, 45000.00),
    (3, 'Guía turístico', 1, 0, 0, 60000.00),
    (4, 'Peaje a cargo de la empresa', 0, 0, 0, 0),
    (5, 'Conductor adicional', 1, 0, 0, 85000.00),
    (6, 'Traslado de equipaje', 1, 1, 120.50, 0),
    (7, 'Seguro de pasajeros', 0, 0, 0, 0);

INSERT INTO PaisesISO (PaisISO, Nombre) VALUES
    ('AR', 'Argentina'), ('BO', 'Bolivia'), ('BR', 'Brasil'), ('CL', 'Chile'), ('CO', 'Colombia'), ('EC', 'Ecuador'),
    ('ES', 'España'), ('IT', 'Italia'), ('PE', 'Perú'), ('PY', 'Paraguay'), ('US', 'Estados Unidos'), ('UY', 'Uruguay'),
    ('VE', 'Venezuela');
UPDATE Paises SET PaisInt = CASE Pais WHEN 'ARG' THEN 'AR' WHEN 'CHI' THEN 'CL' WHEN 'URU' THEN 'UY' WHEN 'PAR' THEN 'PY'
                                      WHEN 'BRA' THEN 'BR' ELSE '' END,
                  PaisAFIP = CASE Pais WHEN 'ARG' THEN '200' WHEN 'CHI' THEN '208' WHEN 'URU' THEN '225' WHEN 'PAR' THEN '221'
                                       WHEN 'BRA' THEN '203' ELSE '' END;
INSERT INTO Paises (Pais, Descripcion, PaisInt, PaisAFIP) VALUES ('BOL', 'Bolivia', 'BO', '202'), ('PER', 'Perú', 'PE', '222');

INSERT INTO DocumentosTipos (Codigo, Descripcion) VALUES
    ('DNI', 'Documento Nacional de Identidad'), ('PAS', 'Pasaporte'), ('CI', 'Cédula de Identidad'), ('LE', 'Libreta de Enrolamiento');
INSERT INTO EstadosCiviles (Codigo, Descripcion) VALUES ('S', 'Soltero'), ('C', 'Casado'), ('D', 'Divorciado'), ('V', 'Viudo');
INSERT INTO PasajerosIntOcupaciones (Descripcion) VALUES
    ('Comerciante'), ('Docente'), ('Empleado'), ('Estudiante'), ('Jubilado'), ('Médico'), ('Profesional independiente');
INSERT INTO ModalidadesPrestacion (Codigo, Descripcion) VALUES
    ('CE', 'Contratado por evento'), ('CC', 'Circuito cerrado'), ('ES', 'Escolar'), ('LA', 'Laboral');
INSERT INTO ClientesKUV (Codigo, Descripcion) VALUES
    ('C001', 'Agencia de Viajes del Sol'), ('C002', 'Colegio San Martín'), ('C003', 'Club Atlético Tandil'),
    ('C004', 'Cooperativa Termal');

INSERT INTO InternosMotores (Empresa, Interno, Motor)
SELECT Empresa, Interno, printf('MT%s-%05d', Empresa, Interno * 7 + 1000) FROM Internos;

-- The record of every demo off-line trip: the new-format ones name their
-- stops by code, the old-format ones by free text.
INSERT INTO ServiciosFueraLinea (ServicioId, IdaOrigen, IdaDestino, VueltaOrigen, VueltaDestino, IdaLlegada, VueltaSalida,
                                 VueltaLlegada, Distancia, Observaciones, ServiciosenDestino, RutasaTomarIda, RutasaTomarVuelta,
                                 GastosConductores, Peajes, Contratante, Contratante2, CabeceraTrafico, ValorKM,
                                 CodigoAutorizacion, Bano, Radio, Cafe, Microfono, Jugo, Peliculas, LiquidosQuimicos,
                                 PapelHigienico, Modificacion, Usuario)
SELECT s.ServicioId,
       CASE WHEN f.FormatoNuevo = '1' THEN printf('%03d', o.Parada) || ' ' || o.Descripcion ELSE s.FueraLineaOrigen END,
       CASE WHEN f.FormatoNuevo = '1' THEN printf('%03d', d.Parada) || ' ' || d.Descripcion ELSE s.FueraLineaDestino END,
       CASE WHEN f.FormatoNuevo = '1' THEN printf('%03d', d.Parada) || ' ' || d.Descripcion ELSE s.FueraLineaDestino END,
       CASE WHEN f.FormatoNuevo = '1' THEN printf('%03d', o.Parada) || ' ' || o.Descripcion ELSE s.FueraLineaOrigen END,
       datetime(s.Fecha, '+' || CAST((julianday(s.Llegada) - julianday(s.Fecha)) * 24 * 5 / 12 AS INT) || ' hours'),
       datetime(s.Fecha, '+' || CAST((julianday(s.Llegada) - julianday(s.Fecha)) * 24 * 7 / 12 AS INT) || ' hours'),
       s.Llegada,
       CASE s.Empresa WHEN 'ZOL' THEN 2300 ELSE 340 END,
       'Contrato ' || s.ContratoRef || ': ' || s.ContratoTipoServ,
       CASE s.Empresa WHEN 'ZOL' THEN 'Excursión al complejo termal' ELSE 'Recorrida por las sierras' END,
       CASE s.Empresa WHEN 'ZOL' THEN 'RN 9 - RN 34' ELSE 'RP 226' END,
       CASE s.Empresa WHEN 'ZOL' THEN 'RN 34 - RN 9' ELSE 'RP 226' END,
       'Contratante', 'Empresa',
       CASE s.Empresa WHEN 'ZOL' THEN 'Agencia de Viajes del Sol' ELSE 'Colegio San Martín' END,
       CASE s.Empresa WHEN 'ZOL' THEN 'Av. Corrientes 1234, CABA' ELSE 'Av. Colón 2050, Mar del Plata' END,
       trim(a.Agencia) || ' ' || a.Nombre,
       CASE s.Empresa WHEN 'ZOL' THEN 950 ELSE 1100 END, '', '1', '1', CASE WHEN s.ServicioId % 2 = 0 THEN '1' ELSE '0' END, '1',
       '0', '1', '1', '1', s.AltaFecha, 'SUPERV'
  FROM Servicios s
  LEFT JOIN ServiciosFueraLineaFormatos f ON f.ServicioId = s.ServicioId
  LEFT JOIN Agencias a ON a.Agencia = s.AgenciaTrafico
  LEFT JOIN Paradas o ON o.Parada = CASE s.Empresa WHEN 'ZOL' THEN 101 ELSE (SELECT Parada FROM Paradas WHERE Descripcion = 'Terminal Mar del Plata') END
  LEFT JOIN Paradas d ON d.Parada = (SELECT Parada FROM Paradas WHERE Descripcion = CASE s.Empresa WHEN 'ZOL' THEN 'Terminal Termas de Río Hondo' ELSE 'Terminal Tandil' END)
 WHERE s.Estado IN ('FL', 'SE') AND s.Recorrido IS NULL;

-- A new-format trip carries its class and authorisation code.
UPDATE Servicios SET Clase = 'SEM'
 WHERE Empresa = 'ZOL' AND ServicioId IN (SELECT ServicioId FROM ServiciosFueraLineaFormatos WHERE FormatoNuevo = '1');
UPDATE ServiciosFueraLinea SET CodigoAutorizacion = 'AUT-' || ServicioId
 WHERE ServicioId IN (SELECT s.ServicioId FROM Servicios s JOIN ServiciosFueraLineaFormatos f ON f.ServicioId = s.ServicioId
                       WHERE s.Empresa = 'ZOL' AND f.FormatoNuevo = '1');

INSERT INTO ServiciosFueraLineaItems (ServicioId, Item, CostoAdicional, PorKms, Kilometros, Importe, Cantidad)
SELECT s.ServicioId, i.Codigo, CASE WHEN i.CostoAdicional = 1 THEN '1' ELSE '0' END,
       CASE WHEN i.CalculaPorKilometros = 1 THEN '1' ELSE '0' END, i.ValorKilometro, i.ValorImporte,
       CASE i.Codigo WHEN 1 THEN 120 WHEN 6 THEN 40 ELSE 1 END
  FROM Servicios s JOIN ServiciosFueraLineaFormatos f ON f.ServicioId = s.ServicioId AND f.FormatoNuevo = '1'
  JOIN ViajesEspecialesItems i ON i.Codigo IN (1, 2, 4) OR (i.Codigo = 3 AND s.Empresa = 'ZOL')
 ORDER BY s.ServicioId, i.Codigo;

-- Passenger lists of the first trips of each company still to run.
WITH Primeros AS (SELECT s.ServicioId, s.Empresa FROM Servicios s
                   WHERE s.Estado = 'FL' AND s.Recorrido IS NULL AND s.Fecha >= date(getdate())
                     AND s.Fecha < date(getdate(), '+12 days')),
     Nombres(n, Nombre, Sexo, Doc, Nac, Ocup) AS (VALUES
        (1, 'GÓMEZ, María Laura', 'F', '28456123', 'ARG', 'Docente'), (2, 'PEREYRA, Juan Carlos', 'M', '22390114', 'ARG', 'Jubilado'),
        (3, 'SILVA, Ana Paula', 'F', 'FB482211', 'BRA', 'Comerciante'), (4, 'RODRÍGUEZ, Martín', 'M', '35120987', 'ARG', 'Estudiante'),
        (5, 'FERNÁNDEZ, Lucía', 'F', '40111222', 'ARG', 'Estudiante'), (6, 'MARTÍNEZ, Diego', 'M', '4512332', 'URU', 'Empleado'),
        (7, 'LÓPEZ, Carolina', 'F', '31555666', 'ARG', 'Médico'), (8, 'ÁLVAREZ, Sergio', 'M', '20777888', 'ARG', 'Empleado'))
INSERT INTO ServiciosFueraLineaPasajeros (ServicioId, Orden, Butaca, Nombre, FechaNacimiento, Nacionalidad, Ocupacion, Sexo,
                                          TipoDoc, NroDoc, PaisResidencia, EstadoCivil, Telefono)
SELECT p.ServicioId, n.n, n.n * 2 - 1, n.Nombre, date('1970-01-01', '+' || (n.n * 1373 % 15000) || ' days'), n.Nac, n.Ocup,
       n.Sexo, CASE WHEN n.Nac = 'BRA' THEN 'PAS' WHEN n.Nac = 'URU' THEN 'CI' ELSE 'DNI' END, n.Doc, n.Nac,
       CASE WHEN n.n % 3 = 0 THEN 'C' ELSE 'S' END, printf('11-4%03d-%04d', n.n * 37, n.n * 911)
  FROM Primeros p CROSS JOIN Nombres n;

INSERT INTO ServiciosFueraLineaCabecera (ServicioId, Dominio, Interno, Nacion, ConFecha, SalidaDe, EntradaA, Por, ConsignadoA,
                                         Conductor1, Conductor2, FechaNacC1, FechaNacC2, FechaNacC3, FechaNacAux, HoraCabecera,
                                         ChasisNro, MotorNro, TipoDocC1, TipoDocC2, SexoC1, SexoC2, DocumentoC1, DocumentoC2,
                                         NacionalidadC1, NacionalidadC2, PaisResidenciaC1, PaisResidenciaC2, ServicioLegal,
                                         ModalidadPrestacion, Cliente, CNRTListaPaxAutom, ContenidoTuristico, Modificacion, Usuario)
SELECT s.ServicioId, coalesce(i.Patente, ''), coalesce(CAST(i.Interno AS TEXT), ''), 'Argentina', strftime('%d/%m/%Y', s.Fecha),
       s.FueraLineaOrigen, s.FueraLineaDestino, 'Ruta Nacional', 'Agencia de Viajes del Sol',
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer2), ''),
       '14/03/1975', '02/11/1980', '01/01/1900', '01/01/1900', strftime('%H:%M', s.Fecha), coalesce(i.Chasis, ''),
       coalesce((SELECT m.Motor FROM InternosMotores m WHERE m.Empresa = i.Empresa AND m.Interno = i.Interno), ''), 'DNI Documento Nacional de Identidad', 'DNI Documento Nacional de Identidad',
       'M Masculino', 'M Masculino',
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer2), ''),
       'AR Argentina', 'AR Argentina', 'AR Argentina', 'AR Argentina', 'TU', 'CE', 'C001', '1', 'Excursión termal de tres días',
       s.AltaFecha, 'SUPERV'
  FROM Servicios s LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.Empresa = 'ZOL' AND s.Estado = 'FL' AND s.Recorrido IS NULL AND s.Chofer1 IS NOT NULL
   AND s.Fecha >= date(getdate());

-- International passengers of the first ZOL trips still to run, by ticket.
WITH Viajes AS (SELECT ServicioId, row_number() OVER (ORDER BY Fecha) AS k FROM Servicios
                 WHERE Empresa = 'ZOL' AND Estado = 'FL' AND Recorrido IS NULL AND Fecha >= date(getdate()) LIMIT 2),
     Asientos(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Asientos WHERE n < 6)
INSERT INTO ServiciosPasajerosInt (ServicioId, Boleto, Butaca, Nombre, TipoDoc, NroDoc, Nacionalidad, Prebase)
SELECT v.ServicioId, printf('%d', 123450 + v.k * 100 + a.n), a.n,
       CASE a.n % 3 WHEN 0 THEN 'SOUZA, Pedro' WHEN 1 THEN 'GARCÍA, Elena' ELSE 'PÉREZ, Tomás' END || ' ' || a.n,
       'DNI', printf('%d', 30000000 + v.k * 1000 + a.n), 'ARG', CASE WHEN a.n = 6 THEN '1' ELSE '0' END
  FROM Viajes v CROSS JOIN Asientos a;

-- An off-line trip on a seat map of several classes takes its classes from
-- the map, not a quality of its own.
UPDATE Servicios SET Calidad = NULL
 WHERE Estado IN ('FL', 'SE')
   AND (SELECT count(*) FROM DistribucionesCalidades dc
         WHERE dc.Empresa = Servicios.Empresa AND dc.Distribucion = Servicios.Distribucion) > 1;
