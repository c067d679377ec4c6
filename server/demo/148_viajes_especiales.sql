-- Special-trip contracts of the last weeks in every state, each with the
-- services it plans; the generated contracts with their dated services
-- (today and the coming days) and the events recorded on today's; and a few
-- older other trips with bus and crew.

INSERT INTO ViajesEspecialesClientes (Cliente, Descripcion) VALUES
    ('CLI001', 'Colegio Nacional de Buenos Aires'),
    ('CLI002', 'Agencia de Viajes del Sol'),
    ('CLI003', 'Club Atlético Rosario'),
    ('CLI004', 'Universidad Nacional de Córdoba'),
    ('CLI005', 'Turismo Costa Atlántica');

INSERT INTO ViajesEspecialesContratosTipos (Tipo, Descripcion) VALUES
    ('EST', 'Estudiantil'),
    ('TUR', 'Turismo'),
    ('DEP', 'Deportivo'),
    ('EMP', 'Empresarial');

-- Numero, state, invoice mark, days ago it was entered.
CREATE TEMP TABLE DemoContratos (ContratoId INTEGER PRIMARY KEY, Empresa TEXT, Numero INT, Cliente TEXT, Tipo TEXT,
                                 Estado TEXT, Facturado TEXT, Dias INT);
INSERT INTO DemoContratos (ContratoId, Empresa, Numero, Cliente, Tipo, Estado, Facturado, Dias) VALUES
    (1, 'ZOL', 101, 'CLI001', 'EST', 'N', '0', 3),
    (2, 'ZOL', 102, 'CLI002', 'TUR', 'Z', '0', 5),
    (3, 'ZOL', 103, 'CLI003', 'DEP', 'F', '0', 8),
    (4, 'ZOL', 104, 'CLI004', 'EST', 'G', '0', 10),
    (5, 'ZOL', 105, 'CLI002', 'TUR', 'G', '1', 12),
    (6, 'ZOL', 106, 'CLI005', 'EMP', 'A', '0', 2),
    (7, 'ZOL', 107, 'CLI003', 'DEP', 'Z', '0', 30),
    (8, 'RPA', 201, 'CLI005', 'TUR', 'Z', '0', 4),
    (9, 'RPA', 202, 'CLI001', 'EST', 'G', '0', 9);

INSERT INTO ViajesEspecialesContratos (ContratoId, Empresa, Numero, Ref, Cliente, Tipo, Estado, Facturado, KmsTotales,
                                       AltaUsuario, AltaFecha, AutorizadoUsuario, AutorizadoFecha, GeneradoUsuario,
                                       GeneradoFecha)
SELECT ContratoId, Empresa, Numero, 'VE-' || Empresa || '-' || Numero, Cliente, Tipo, Estado, Facturado, 0, 'SUPERV',
       datetime(date(getdate(), '-' || Dias || ' days'), '+10 hours'),
       CASE WHEN Estado IN ('Z', 'F', 'G') THEN 'SUPERV' ELSE '' END,
       CASE WHEN Estado IN ('Z', 'F', 'G') THEN datetime(date(getdate(), '-' || (Dias - 1) || ' days'), '+16 hours') END,
       CASE WHEN Estado = 'G' THEN 'SUPERV' ELSE '' END,
       CASE WHEN Estado = 'G' THEN datetime(date(getdate(), '-1 days'), '+9 hours') END
  FROM DemoContratos;

-- The planned services: contract, order, days ahead of today, outbound
-- departure hour, hours of each leg, hours at the destination, stops, km.
CREATE TEMP TABLE DemoContratosServicios (ContratoServicioId INTEGER PRIMARY KEY, ContratoId INT, NroOrden INT, Tipo TEXT,
                                          Dias INT, Hora INT, Horas INT, Estadia INT, Origen INT, Destino INT, Km REAL);
INSERT INTO DemoContratosServicios (ContratoServicioId, ContratoId, NroOrden, Tipo, Dias, Hora, Horas, Estadia, Origen,
                                    Destino, Km) VALUES
    (1, 1, 1, 'Excursión', 6, 7, 9, 48, 101, 125, 700),
    (2, 2, 1, 'Ida y vuelta', 1, 6, 3, 8, 101, 137, 300),
    (3, 2, 2, 'Ida y vuelta', 2, 6, 3, 8, 101, 137, 300),
    (4, 3, 1, 'Traslado deportivo', 3, 8, 4, 6, 137, 125, 400),
    (5, 4, 1, 'Excursión', 0, 6, 2, 6, 125, 129, 40),
    (6, 4, 2, 'Excursión', 0, 7, 2, 6, 125, 129, 40),
    (7, 4, 3, 'Excursión', 0, 8, 2, 6, 125, 129, 40),
    (8, 4, 4, 'Excursión', 1, 6, 2, 6, 125, 129, 40),
    (9, 5, 1, 'Turismo', 0, 9, 4, 5, 101, 103, 400),
    (10, 5, 2, 'Turismo', 2, 9, 4, 5, 101, 103, 400),
    (11, 6, 1, 'Traslado', 4, 7, 3, 5, 101, 137, 300),
    (12, 7, 1, 'Traslado deportivo', 5, 8, 4, 6, 137, 125, 400),
    (13, 8, 1, 'Turismo', 3, 8, 4, 5, 104, 103, 460),
    (14, 9, 1, 'Excursión', 0, 7, 5, 6, 104, 103, 460);

INSERT INTO ViajesEspecialesContratosServicios (ContratoServicioId, ContratoId, NroOrden, TipoServicio, AgenciaTrafico,
                                               Distribucion, IdaOrigen, IdaDestino, IdaSale, IdaLlega, VtaOrigen,
                                               VtaDestino, VtaSale, VtaLlega, Kilometros, Linea, Calidad, Clase)
SELECT s.ContratoServicioId, s.ContratoId, s.NroOrden, s.Tipo, CASE c.Empresa WHEN 'ZOL' THEN 'RET001' ELSE 'BBL001' END,
       CASE c.Empresa WHEN 'ZOL' THEN 2 ELSE 1 END, s.Origen, s.Destino,
       datetime(date(getdate(), '+' || s.Dias || ' days'), '+' || s.Hora || ' hours'),
       datetime(date(getdate(), '+' || s.Dias || ' days'), '+' || (s.Hora + s.Horas) || ' hours'),
       s.Destino, s.Origen,
       datetime(date(getdate(), '+' || s.Dias || ' days'), '+' || (s.Hora + s.Horas + s.Estadia) || ' hours'),
       datetime(date(getdate(), '+' || s.Dias || ' days'), '+' || (s.Hora + 2 * s.Horas + s.Estadia) || ' hours'),
       s.Km * 2, CASE c.Empresa WHEN 'ZOL' THEN 'L010' ELSE 'P400' END, 'SEM', CASE c.Empresa WHEN 'ZOL' THEN 'SEM' ELSE 'COM' END
  FROM DemoContratosServicios s JOIN ViajesEspecialesContratos c ON c.ContratoId = s.ContratoId;

UPDATE ViajesEspecialesContratos
   SET KmsTotales = coalesce((SELECT sum(Kilometros) FROM ViajesEspecialesContratosServicios s
                               WHERE s.ContratoId = ViajesEspecialesContratos.ContratoId), 0);

CREATE TEMP TABLE DemoConductores AS
SELECT Empresa, Legajo, row_number() OVER (PARTITION BY Empresa ORDER BY Legajo) AS n
  FROM Personal WHERE Funcion = 'Conductor' AND Activo = 'S';
CREATE TEMP TABLE DemoUnidades AS
SELECT Empresa, Interno, Chasis, row_number() OVER (PARTITION BY Empresa ORDER BY Interno) AS n FROM Internos;

-- The dated services of the generated contracts: off-line services coded
-- V001 on, with their off-line record and drivers; their buses are still
-- to be assigned from the board.
INSERT INTO Servicios (Empresa, Servicio, Fecha, Tipo, Clase, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Calidad,
                       TipoServicio, Especial, FueraLineaOrigen, FueraLineaDestino, ContratoRef, ContratoTipoServ,
                       Chofer1, EmpresaChofer1, Chofer2, EmpresaChofer2, AltaFecha, AltaUsuario)
SELECT c.Empresa,
       printf('V%03d', row_number() OVER (PARTITION BY c.Empresa ORDER BY cs.ContratoServicioId)),
       cs.IdaSale, 'EV', cs.Clase, cs.Distribucion, 'FL', coalesce(cs.VtaLlega, cs.IdaLlega), cs.AgenciaTrafico, cs.Linea,
       cs.Calidad, 'E', 1, o.Descripcion, d.Descripcion, c.Ref, cs.TipoServicio,
       (SELECT p.Legajo FROM DemoConductores p WHERE p.Empresa = c.Empresa AND p.n = 2 * cs.NroOrden - 1), c.Empresa,
       (SELECT p.Legajo FROM DemoConductores p WHERE p.Empresa = c.Empresa AND p.n = 2 * cs.NroOrden), c.Empresa,
       c.GeneradoFecha, 'SUPERV'
  FROM ViajesEspecialesContratosServicios cs
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  JOIN Paradas o ON o.Parada = cs.IdaOrigen
  JOIN Paradas d ON d.Parada = cs.IdaDestino
 WHERE c.Estado = 'G'
 ORDER BY cs.ContratoServicioId;

UPDATE ViajesEspecialesContratosServicios
   SET ServicioId = (SELECT s.ServicioId FROM Servicios s JOIN ViajesEspecialesContratos c
                        ON c.ContratoId = ViajesEspecialesContratosServicios.ContratoId
                     WHERE s.Empresa = c.Empresa AND s.Servicio GLOB 'V[0-9][0-9][0-9]'
                       AND s.Fecha = ViajesEspecialesContratosServicios.IdaSale AND s.ContratoRef = c.Ref)
 WHERE ContratoId IN (SELECT ContratoId FROM ViajesEspecialesContratos WHERE Estado = 'G');

INSERT INTO ServiciosFueraLinea (ServicioId, IdaOrigen, IdaDestino, VueltaOrigen, VueltaDestino, IdaLlegada, VueltaSalida,
                                 VueltaLlegada, Distancia, Contratante, CabeceraTrafico, Modificacion, Usuario)
SELECT cs.ServicioId, printf('%03d', cs.IdaOrigen) || ' ' || o.Descripcion, printf('%03d', cs.IdaDestino) || ' ' || d.Descripcion,
       printf('%03d', cs.VtaOrigen) || ' ' || d.Descripcion, printf('%03d', cs.VtaDestino) || ' ' || o.Descripcion,
       cs.IdaLlega, cs.VtaSale, cs.VtaLlega, cs.Kilometros, cl.Descripcion, trim(a.Agencia) || ' ' || a.Nombre,
       c.GeneradoFecha, 'SUPERV'
  FROM ViajesEspecialesContratosServicios cs
  JOIN ViajesEspecialesContratos c ON c.ContratoId = cs.ContratoId
  JOIN ViajesEspecialesClientes cl ON cl.Cliente = c.Cliente
  JOIN Paradas o ON o.Parada = cs.IdaOrigen
  JOIN Paradas d ON d.Parada = cs.IdaDestino
  LEFT JOIN Agencias a ON a.Agencia = cs.AgenciaTrafico
 WHERE cs.ServicioId IS NOT NULL;

INSERT INTO ServiciosFueraLineaFormatos (ServicioId, FormatoNuevo)
SELECT ServicioId, '1' FROM ViajesEspecialesContratosServicios WHERE ServicioId IS NOT NULL;

INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT s.ServicioId, 'SE', s.AltaFecha, s.AltaUsuario, 'Alta de servicio fuera de línea, contrato ' || s.ContratoRef
  FROM ViajesEspecialesContratosServicios cs JOIN Servicios s ON s.ServicioId = cs.ServicioId;

-- Today's events of contract 104: the first open with its times, the
-- second closed, the third in another state (closed as well).
INSERT INTO ViajesEspecialesContratosServiciosEventos (ContratoServicioId, NroOrden, IdaHoraSale, VtaHoraLlega, NroCoche,
                                                       Observaciones, RefTrafico, Eliminado, Estado, Usuario, Modificacion)
VALUES (5, '1', '06:10', '', '12', 'Salida demorada por carga de equipaje', 'TR-104-1', '0', '0', 'SUPERV', getdate()),
       (6, '2', '07:00', '15:05', '14', '', 'TR-104-2', '0', '1', 'SUPERV', getdate()),
       (7, '3', '', '', '', 'Servicio suspendido por el cliente', '', '1', '2', 'SUPERV', getdate());

-- Older other trips of the last days, with bus and crew.
INSERT INTO OtrosServicios (Empresa, Orden, Fecha, FechaLlegada, Origen, Destino, Kms, EmpresaChasis, Chasis, EmpresaC1,
                            LegajoC1, EmpresaC2, LegajoC2, EmpresaAz, LegajoAz, Observaciones, Usuario, Alta)
SELECT 'ZOL', n.k, datetime(date(getdate(), '-' || n.k || ' days'), '+7 hours'),
       datetime(date(getdate(), '-' || n.k || ' days'), '+19 hours'),
       '101 ' || (SELECT Descripcion FROM Paradas WHERE Parada = 101),
       printf('%d ', n.Destino) || (SELECT Descripcion FROM Paradas WHERE Parada = n.Destino), n.Km,
       'ZOL', (SELECT u.Chasis FROM DemoUnidades u WHERE u.Empresa = 'ZOL' AND u.n = 10 + n.k),
       'ZOL', (SELECT CAST(p.Legajo AS TEXT) FROM DemoConductores p WHERE p.Empresa = 'ZOL' AND p.n = 10 + n.k),
       CASE WHEN n.k % 2 = 1 THEN 'ZOL' ELSE '' END,
       CASE WHEN n.k % 2 = 1 THEN (SELECT CAST(p.Legajo AS TEXT) FROM DemoConductores p
                                    WHERE p.Empresa = 'ZOL' AND p.n = 20 + n.k) ELSE '' END,
       '', '', n.Obs, 'SUPERV', datetime(date(getdate(), '-' || (n.k + 2) || ' days'), '+11 hours')
  FROM (SELECT 1 AS k, 137 AS Destino, 600 AS Km, 'Traslado de delegación deportiva' AS Obs
        UNION ALL SELECT 2, 103, 800, 'Excursión de fin de semana'
        UNION ALL SELECT 3, 125, 1400, 'Congreso médico') n;
