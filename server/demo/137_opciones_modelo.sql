-- Model options of the demo: the agency groups of both companies; the fixed
-- seats of ZOL's 1001 (Retiro - Córdoba, 07:30) for three agencies, one of
-- them a seat its seat map no longer has; the automatic sale of the three
-- pairs that sell by themselves (1001/1002, 2005/2006, 9001/9002) with
-- their history, processed up to two weeks ahead; two closed sections of
-- the 1001; and the planning right to run the automatic sale at once, which
-- the supervisor holds. The coming services of those models carry what
-- their models say.

INSERT OR IGNORE INTO AgenciasGrupos (Empresa, Grupo, Descripcion, Color) VALUES
    ('ZOL', 1, 'Boleterías propias', 12648384),        -- RGB(192, 255, 192)
    ('ZOL', 2, 'Agencias de turismo', 10551295),       -- RGB(255, 255, 160)
    ('ZOL', 5, 'Agencias del interior', 16765088),     -- RGB(160, 208, 255)
    ('RPA', 1, 'Costa Atlántica', 10539263),           -- RGB(255, 208, 160)
    ('RPA', 2, 'Patagonia', 16761040);                 -- RGB(208, 192, 255)

-- ---- fixed seats

INSERT INTO ModelosButacasFijas (Empresa, Modelo, Butaca, Agencia, Tipo, ParadaDesde, Origen, AltaFecha, AltaUsuario) VALUES
    ('ZOL', '1001', '1', 'RET002', 'T', NULL, '', datetime(getdate(), '-40 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('ZOL', '1001', '2', 'RET002', 'T', NULL, '', datetime(getdate(), '-40 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('ZOL', '1001', '99', 'RET002', 'T', NULL, '', datetime(getdate(), '-40 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('ZOL', '1001', '9', 'ROS001', 'A', 137, '', datetime(getdate(), '-40 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('ZOL', '1001', '10', 'ROS001', 'A', 137, '', datetime(getdate(), '-40 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('ZOL', '1001', '13', 'ZAR002', 'P', 144, '', datetime(getdate(), '-40 days', 'start of day', '+10 hours'), 'SUPERV');

-- The coming services of the 1001 hold them, where the seat is not sold.
INSERT OR IGNORE INTO ServiciosButacas (ServicioId, Butaca, AgenciaStock)
SELECT s.ServicioId, CAST(f.Butaca AS INT), f.Agencia
  FROM Servicios s
  JOIN ModelosButacasFijas f ON f.Empresa = s.Empresa AND f.Modelo = s.Servicio AND f.Origen = ''
 WHERE s.Fecha >= datetime(getdate())
   AND EXISTS (SELECT 1 FROM DistribucionesButacas d
                WHERE d.Empresa = s.Empresa AND d.Distribucion = s.Distribucion AND d.Color <> 255
                  AND trim(d.Texto) = f.Butaca)
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = s.ServicioId AND t.Butaca = CAST(f.Butaca AS INT));

-- ---- automatic sale

CREATE TEMP TABLE DemoPVAutomatica (Empresa TEXT, Modelo TEXT);
INSERT INTO DemoPVAutomatica VALUES
    ('ZOL', '1001'), ('ZOL', '1002'), ('ZOL', '2005'), ('ZOL', '2006'), ('RPA', '9001'), ('RPA', '9002');

INSERT INTO ModelosPVAutomatica (Empresa, Modelo, PuestaAutomatica, FechaProcesoDesde, FechaServicioDesde,
                                 FechaServicioHasta, FechaControlProceso, AltaUsuario, AltaFecha)
SELECT Empresa, Modelo, 1, date(getdate(), '-30 days') || ' 00:00:00', date(getdate(), '-20 days') || ' 00:00:00',
       date(getdate(), '+60 days') || ' 00:00:00', date(getdate(), '+14 days') || ' 00:00:00', 'SUPERV',
       datetime(getdate(), '-30 days', 'start of day', '+11 hours')
  FROM DemoPVAutomatica;

-- First stored switched off, then on.
INSERT INTO ModelosPVAutomaticaHistorico (Empresa, Modelo, PuestaAutomatica, FechaProcesoDesde, FechaServicioDesde,
                                          FechaServicioHasta, FechaControlProceso, Usuario, Fecha)
SELECT Empresa, Modelo, 0, date(getdate(), '-45 days') || ' 00:00:00', date(getdate(), '-45 days') || ' 00:00:00',
       date(getdate(), '-45 days') || ' 00:00:00', NULL, 'SUPERV', datetime(getdate(), '-45 days', 'start of day', '+9 hours')
  FROM DemoPVAutomatica
UNION ALL
SELECT Empresa, Modelo, 1, FechaProcesoDesde, FechaServicioDesde, FechaServicioHasta, NULL, AltaUsuario, AltaFecha
  FROM ModelosPVAutomatica;

-- The services the automatic sale has put on sale: from today to the last day processed.
UPDATE Servicios SET PuestaAutomatica = 1
 WHERE date(Fecha) BETWEEN date(getdate()) AND date(getdate(), '+14 days')
   AND EXISTS (SELECT 1 FROM DemoPVAutomatica d WHERE d.Empresa = Servicios.Empresa AND d.Modelo = Servicios.Servicio);

DROP TABLE DemoPVAutomatica;

-- ---- closed sections

-- Retiro - Zárate closed for every agency until two days before the
-- departure; Retiro - Rosario for the agencies of the interior until 48 hours before.
INSERT INTO ModelosParadasInhabilitadas (Empresa, Modelo, Origen, Destino, Grupo, TiempoCantidad, TiempoTipo,
                                         AltaUsuario, AltaFecha) VALUES
    ('ZOL', '1001', 101, 117, 0, 2, 'D', 'SUPERV', datetime(getdate(), '-40 days', 'start of day', '+10 hours')),
    ('ZOL', '1001', 101, 137, 5, 48, 'H', 'SUPERV', datetime(getdate(), '-40 days', 'start of day', '+10 hours'));

INSERT OR IGNORE INTO ServiciosTramosInhabilitados (ServicioId, Origen, Destino, Grupo, TiempoCantidad, TiempoTipo)
SELECT s.ServicioId, i.Origen, i.Destino, i.Grupo, i.TiempoCantidad, i.TiempoTipo
  FROM Servicios s
  JOIN ModelosParadasInhabilitadas i ON i.Empresa = s.Empresa AND i.Modelo = s.Servicio
 WHERE s.Fecha >= datetime(getdate()) AND s.Estado <> 'SE';

-- ---- the right to run the automatic sale at once

INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) + 1 FROM Seguridad_Acciones), 'Correr Proceso Puesta Automática'
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones WHERE Descripcion = 'Correr Proceso Puesta Automática');

INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s, Seguridad_Acciones a
 WHERE s.Modulo = 2 AND s.Descripcion = 'Planificacion' AND a.Descripcion = 'Correr Proceso Puesta Automática';

INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, p.Modulo, p.SubSistema, p.Accion
  FROM Seguridad_Permisos p
  JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
  JOIN Seguridad_Acciones a ON a.Accion = p.Accion
 WHERE s.Modulo = 2 AND s.Descripcion = 'Planificacion' AND a.Descripcion = 'Correr Proceso Puesta Automática';
