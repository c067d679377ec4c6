-- Demo fares and agencies: fare rates of every quality of both companies
-- (general, by payment form, by entity and for some agencies), the fare types
-- with two-character codes and the longer ones the demo services carry, extra
-- points and commissions of some services with their history, traffic
-- agencies of services and models, the traffic agency of the stops, agency
-- groups, the movement types of the agencies' current accounts and a month of
-- entries of the traffic offices' accounts.
-- Deterministic: every value comes from a row's number.

-- ---- fare types

UPDATE Tarifarios_Tipos SET Usuario = 'SUPERV', Fecha = datetime(getdate(), 'start of day', '-90 days');
INSERT INTO Tarifarios_Tipos (Empresa, Codigo, Descripcion, Anulado, Sistema, Usuario, Fecha) VALUES
    ('ZOL', 'MI', 'Personal militar', 0, 0, 'SUPERV', datetime(getdate(), 'start of day', '-60 days')),
    ('ZOL', 'TC', 'Corporativo', 0, 0, 'SUPERV', datetime(getdate(), 'start of day', '-45 days')),
    ('ZOL', 'TE', 'Temporada alta', 1, 0, 'DESPACH', datetime(getdate(), 'start of day', '-20 days')),
    ('ZOL', 'WEB', 'Venta por internet', 0, 1, 'SISTEMA', datetime(getdate(), 'start of day', '-365 days')),
    ('ZOL', 'PROMO', 'Promoción de temporada', 0, 0, 'SUPERV', datetime(getdate(), 'start of day', '-120 days')),
    ('RPA', 'TU', 'Turismo', 0, 0, 'SUPERV', datetime(getdate(), 'start of day', '-30 days')),
    ('RPA', 'WEB', 'Venta por internet', 0, 1, 'SISTEMA', datetime(getdate(), 'start of day', '-365 days')),
    ('RPA', 'PROMO', 'Promoción de temporada', 0, 0, 'SUPERV', datetime(getdate(), 'start of day', '-120 days'));

-- ---- fare rates

INSERT INTO TarifasEntidades (Empresa, Entidad, Descripcion) VALUES
    ('ZOL', 'PAMI', 'Jubilados PAMI'), ('ZOL', 'UNLP', 'Universidad Nacional de La Plata'),
    ('ZOL', 'PAS', 'Petrolera Austral S.A. (corporativo)'),
    ('RPA', 'PAMI', 'Jubilados PAMI'), ('RPA', 'COOP', 'Cooperativa La Amistad');

-- The general rate of each quality is its default; cash pays a little less,
-- a credit card pays the round trip without discount.
CREATE TEMP TABLE DemoTarifasBase (Empresa TEXT, Calidad TEXT, ValorKm TEXT, Minimo TEXT, MinimaKm TEXT);
INSERT INTO DemoTarifasBase VALUES
    ('ZOL', 'SC', '42.35', '3500', '38.5'), ('ZOL', 'CA', '55.80', '4200', '49.9'),
    ('ZOL', 'CS', '71.15', '5100', '64.25'), ('ZOL', 'EJ', '63.40', '4800', '57.1'),
    ('RPA', 'CO', '34.70', '2900', '31.2'), ('RPA', 'SC', '40.25', '3300', '36.4'),
    ('RPA', 'CA', '52.90', '3900', '47.65');

INSERT INTO Tarifas (Empresa, Calidad, FormaPago, Entidad, Agencia, ValorKm, Minimo, PorcentajeIdaVuelta,
                     PorcentajeVueltaAbierta, PorcentajeAbierto, TarifaDefault, TarifaMinimaKm)
SELECT Empresa, Calidad, '', '', '', ValorKm, Minimo, 180, 190, 110, 1, MinimaKm FROM DemoTarifasBase
UNION ALL
SELECT Empresa, Calidad, 'EFEC', '', '', round(ValorKm * 0.95, 4), Minimo, 180, 190, 0, 0, MinimaKm FROM DemoTarifasBase
UNION ALL
SELECT Empresa, Calidad, 'TARJ', '', '', ValorKm, Minimo, 200, 200, 0, 0, MinimaKm FROM DemoTarifasBase
UNION ALL
-- Retirees pay half, every payment form.
SELECT Empresa, Calidad, '', 'PAMI', '', round(ValorKm * 0.5, 4), round(Minimo * 0.5, 4), 200, 200, 0, 0, MinimaKm
  FROM DemoTarifasBase
UNION ALL
-- A university agreement, cash only, on the semi-sleeper seats.
SELECT Empresa, Calidad, 'EFEC', 'UNLP', '', round(ValorKm * 0.8, 4), Minimo, 170, 180, 0, 0, MinimaKm
  FROM DemoTarifasBase WHERE Empresa = 'ZOL' AND Calidad = 'SC'
UNION ALL
-- The corporate agreement: the round trip costs less than a one-way ticket
-- (each leg is then charged half of it).
SELECT Empresa, Calidad, '', 'PAS', '', ValorKm, Minimo, 80, 90, 0, 0, MinimaKm
  FROM DemoTarifasBase WHERE Empresa = 'ZOL' AND Calidad IN ('CA', 'EJ')
UNION ALL
SELECT Empresa, Calidad, '', 'COOP', '', round(ValorKm * 0.85, 4), Minimo, 180, 190, 0, 0, MinimaKm
  FROM DemoTarifasBase WHERE Empresa = 'RPA'
UNION ALL
-- Retiro and Bahía Blanca sell cheaper (every payment form, the general fare).
SELECT Empresa, Calidad, '', '', CASE Empresa WHEN 'ZOL' THEN 'RET001' ELSE 'BBL001' END, round(ValorKm * 0.9, 4),
       Minimo, 175, 185, 105, 1, MinimaKm
  FROM DemoTarifasBase
UNION ALL
SELECT Empresa, Calidad, 'EFEC', '', CASE Empresa WHEN 'ZOL' THEN 'RET001' ELSE 'BBL001' END,
       round(ValorKm * 0.86, 4), Minimo, 175, 185, 0, 0, MinimaKm
  FROM DemoTarifasBase;
DROP TABLE DemoTarifasBase;

INSERT INTO TarifasPromociones (Empresa, Promocion, Porcentaje)
SELECT e.Empresa, printf('PR%02d', n.n), 5 * (n.n + 1)
  FROM (SELECT 'ZOL' AS Empresa UNION ALL SELECT 'RPA') e,
       (WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 6) SELECT n FROM N) n;

-- ---- extra points

INSERT INTO ServiciosPuntosAdicionales (ServicioId, Puntos, Usuario, Fecha)
SELECT ServicioId, 50 * (1 + ServicioId % 6), CASE WHEN ServicioId % 2 = 0 THEN 'SUPERV' ELSE 'DESPACH' END,
       min(datetime(Fecha, '-' || (3 + ServicioId % 9) || ' days'), datetime(getdate(), '-' || (1 + ServicioId % 9) || ' hours'))
  FROM Servicios WHERE Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL AND ServicioId % 4 = 0;
INSERT INTO ServiciosPuntosAdicionalesHist (ServicioId, PuntosAnteriores, Puntos, Usuario, Fecha)
SELECT p.ServicioId, 0, 50, 'DESPACH', min(datetime(s.Fecha, '-12 days'), datetime(getdate(), '-2 days'))
  FROM ServiciosPuntosAdicionales p JOIN Servicios s ON s.ServicioId = p.ServicioId WHERE p.ServicioId % 8 = 0
UNION ALL
SELECT ServicioId, CASE WHEN ServicioId % 8 = 0 THEN 50 ELSE 0 END, Puntos, Usuario, Fecha FROM ServiciosPuntosAdicionales
ORDER BY 5;

-- ---- commissions

INSERT INTO Agencias_Empresas (Empresa, Agencia, Comision, SobreTasa)
SELECT a.Empresa, a.Agencia,
       CASE WHEN a.EsTrafico = 'S' OR (unicode(a.Agencia) + length(a.Nombre)) % 4 <> 0 THEN 1 ELSE 0 END,
       CASE WHEN a.EsTrafico = 'N' AND length(a.Nombre) % 5 = 0 THEN 150 + 25 * (length(a.Nombre) % 4) ELSE 0 END
  FROM Agencias a WHERE a.Activa = 'S' AND a.Empresa IS NOT NULL;

-- A few services with marks of their own, each set by one recorded change.
CREATE TEMP TABLE DemoComisiones AS
SELECT s.ServicioId, ae.Agencia, 1 - ae.Comision AS Comision, ae.Comision AS Anterior,
       min(datetime(s.Fecha, '-5 days'), datetime(getdate(), '-' || (1 + s.ServicioId % 7) || ' hours')) AS Fecha
  FROM Servicios s JOIN Agencias_Empresas ae ON ae.Empresa = s.Empresa
 WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.ServicioId % 10 = 3
   AND (unicode(substr(ae.Agencia, 2, 1)) + s.ServicioId) % 3 = 0;
INSERT INTO Agencias_Empresas_Servicios (ServicioId, Agencia, Comision, Usuario, Fecha)
SELECT ServicioId, Agencia, Comision, 'SUPERV', Fecha FROM DemoComisiones;
INSERT INTO Agencias_Empresas_Hist (Empresa, ServicioId, Usuario, Fecha)
SELECT s.Empresa, c.ServicioId, 'SUPERV', min(c.Fecha)
  FROM DemoComisiones c JOIN Servicios s ON s.ServicioId = c.ServicioId
 GROUP BY c.ServicioId ORDER BY c.ServicioId;
INSERT INTO Agencias_Empresas_HistDet (Id, Agencia, ValorAnt, Valor)
SELECT h.Id, c.Agencia, c.Anterior, c.Comision
  FROM DemoComisiones c JOIN Agencias_Empresas_Hist h ON h.ServicioId = c.ServicioId;
DROP TABLE DemoComisiones;

INSERT INTO Agencias_Empresas_Hist (Empresa, Modelo, Usuario, Fecha)
SELECT Empresa, Modelo, 'SUPERV', datetime(getdate(), 'start of day', '-' || (10 + rowid % 20) || ' days', '+9 hours')
  FROM Modelos WHERE Anulado = 0 AND rowid % 3 = 0 ORDER BY Empresa, Modelo;
INSERT INTO Agencias_Empresas_HistDet (Id, Agencia, ValorAnt, Valor)
SELECT h.Id, ae.Agencia, ae.Comision, 1 - ae.Comision
  FROM Agencias_Empresas_Hist h JOIN Agencias_Empresas ae ON ae.Empresa = h.Empresa
 WHERE h.Modelo IS NOT NULL AND (unicode(substr(ae.Agencia, 1, 1)) + h.Id) % 4 = 0;

-- ---- traffic agencies of services and models

INSERT INTO Servicios_Agencias_Trafico (ServicioId, Agencia, Usuario, Fecha)
SELECT s.ServicioId, a.Agencia, 'SUPERV', min(datetime(s.Fecha, '-7 days'), datetime(getdate(), '-' || (2 + s.ServicioId % 11) || ' hours'))
  FROM Servicios s JOIN Agencias a ON a.Empresa = s.Empresa AND a.EsTrafico = 'S' AND a.Agencia <> s.AgenciaTrafico
 WHERE s.Estado = 'AC' AND s.Recorrido IS NOT NULL AND s.ServicioId % 5 = 0
   AND (unicode(substr(a.Agencia, 1, 1)) + s.ServicioId) % 3 = 0;
INSERT INTO Modelos_Agencias_Trafico (Empresa, Modelo, Agencia, Usuario, Fecha)
SELECT m.Empresa, m.Modelo, a.Agencia, 'SUPERV', datetime(getdate(), 'start of day', '-30 days')
  FROM Modelos m JOIN Agencias a ON a.Empresa = m.Empresa AND a.EsTrafico = 'S'
       AND a.Agencia <> coalesce(m.AgenciaTrafico, '')
 WHERE m.Anulado = 0 AND (unicode(substr(a.Agencia, 2, 1)) + length(m.Modelo) + m.rowid) % 4 = 0;

-- ---- countries, provinces and the traffic agency of each stop

INSERT INTO Paises (Pais, Descripcion) VALUES
    ('ARG', 'Argentina'), ('CHI', 'Chile'), ('URU', 'Uruguay'), ('PAR', 'Paraguay'), ('BRA', 'Brasil');
INSERT INTO Provincias (Pais, Provincia, Descripcion)
SELECT p.Pais, printf('%02d', ROW_NUMBER() OVER (PARTITION BY p.Pais ORDER BY x.Provincia)), x.Provincia
  FROM (SELECT DISTINCT Pais, Provincia FROM Paradas WHERE Provincia IS NOT NULL) x
  JOIN Paises p ON p.Descripcion = x.Pais;

INSERT INTO Agencias_Trafico_Paradas (Empresa, Parada, Agencia)
SELECT 'ZOL', p.Parada,
       CASE WHEN p.Provincia IN ('Córdoba', 'La Rioja', 'Catamarca') THEN 'COR001'
            WHEN p.Provincia IN ('Mendoza', 'San Juan', 'San Luis') OR p.Pais = 'Chile' THEN 'MDZ001'
            WHEN p.Provincia IN ('Santa Fe', 'Entre Ríos') THEN 'ROS001'
            WHEN p.Provincia IN ('Neuquén', 'Río Negro') THEN 'NQN001'
            WHEN p.Provincia IN ('Tucumán', 'Salta', 'Jujuy', 'Santiago del Estero') THEN 'TUC001'
            ELSE 'RET001' END
  FROM Paradas p
 WHERE p.Activa = 'S' AND p.Pais IN ('Argentina', 'Chile') AND p.Parada % 7 <> 3;
INSERT INTO Agencias_Trafico_Paradas (Empresa, Parada, Agencia)
SELECT 'RPA', p.Parada,
       CASE WHEN p.Provincia IN ('Neuquén', 'Río Negro') THEN 'BRC001' WHEN p.Provincia = 'La Pampa' THEN 'SRO001'
            WHEN p.Localidad IN ('Mar del Plata', 'Necochea', 'Pinamar', 'Villa Gesell', 'Tandil') THEN 'MDP001'
            ELSE 'BBL001' END
  FROM Paradas p
 WHERE p.Activa = 'S' AND p.Provincia IN ('Buenos Aires', 'La Pampa', 'Neuquén', 'Río Negro', 'Chubut')
   AND p.Parada % 5 <> 2;

-- ---- agency groups

-- The groups the model options' demo made (ZOL 1, 2 and 5, RPA 1 and 2),
-- who set them, and the members of each.
INSERT OR IGNORE INTO AgenciasGrupos (Empresa, Grupo, Descripcion, Color) VALUES
    ('ZOL', 1, 'Boleterías propias', 12648384), ('ZOL', 2, 'Agencias de turismo', 10551295),
    ('ZOL', 5, 'Agencias del interior', 16765088), ('RPA', 1, 'Costa Atlántica', 10539263),
    ('RPA', 2, 'Patagonia', 16761040);
UPDATE AgenciasGrupos SET Usuario = CASE Grupo WHEN 2 THEN 'DESPACH' ELSE 'SUPERV' END,
                          Fecha = datetime(getdate(), 'start of day', '-' || (60 - 10 * Grupo) || ' days');
INSERT INTO Agencias_Grupos_Items (Empresa, Grupo, Agencia)
SELECT 'ZOL', 1, Agencia FROM Agencias WHERE Empresa = 'ZOL' AND EsCabecera = 'S'
UNION ALL
SELECT 'ZOL', 2, a.Agencia FROM Agencias a JOIN Paradas p ON p.Parada = a.Parada
 WHERE a.Empresa = 'ZOL' AND a.EsTrafico = 'N' AND p.Provincia IN ('Mendoza', 'San Juan', 'San Luis')
UNION ALL
SELECT 'ZOL', 5, Agencia FROM Agencias WHERE Empresa = 'ZOL' AND EsTrafico = 'N' AND Activa = 'S' AND Parada % 3 = 0
UNION ALL
SELECT 'RPA', 1, a.Agencia FROM Agencias a JOIN Paradas p ON p.Parada = a.Parada
 WHERE a.Empresa = 'RPA' AND p.Localidad IN ('Mar del Plata', 'Necochea', 'Pinamar', 'Villa Gesell', 'Tres Arroyos')
UNION ALL
SELECT 'RPA', 2, a.Agencia FROM Agencias a JOIN Paradas p ON p.Parada = a.Parada
 WHERE a.Empresa = 'RPA' AND p.Provincia IN ('Neuquén', 'Río Negro', 'Chubut', 'Santa Cruz');

-- ---- current accounts of the agencies

INSERT INTO Agencias_Movimientos_Tipos (Empresa, Codigo, Descripcion, CtaCte, CajaAgencia, ModificaSaldo,
                                        IngresosExtraordinarios, Suma, Sistema, Anulado, AltaFecha, AltaUsuario)
SELECT e.Empresa, t.Codigo, t.Descripcion, t.CtaCte, t.Caja, t.Saldo, t.Extra, t.Suma, t.Sistema, t.Anulado,
       datetime(getdate(), 'start of day', '-200 days'), t.Usuario
  FROM (SELECT 'ZOL' AS Empresa UNION ALL SELECT 'RPA') e,
       (SELECT 'REC' AS Codigo, 'Recaudación de pasajes' AS Descripcion, 1 AS CtaCte, 1 AS Caja, 1 AS Saldo, 0 AS Extra,
               1 AS Suma, 1 AS Sistema, 0 AS Anulado, 'SISTEMA' AS Usuario
        UNION ALL SELECT 'R+', 'Pago de vales de reintegro', 1, 1, 1, 0, 0, 1, 0, 'SISTEMA'
        UNION ALL SELECT 'RDE', 'Devolución en rendición de reintegro', 1, 1, 1, 0, 1, 1, 0, 'SISTEMA'
        UNION ALL SELECT 'REX', 'Excedente de rendición de reintegro', 1, 1, 1, 0, 0, 1, 0, 'SISTEMA'
        UNION ALL SELECT 'DEP', 'Depósito bancario', 1, 1, 1, 0, 0, 0, 0, 'SUPERV'
        UNION ALL SELECT 'GAS', 'Gastos de agencia', 1, 1, 1, 0, 0, 0, 0, 'SUPERV'
        UNION ALL SELECT 'COM', 'Comisiones de venta', 1, 0, 1, 0, 0, 0, 0, 'SUPERV'
        UNION ALL SELECT 'AJU', 'Ajuste de saldo', 1, 0, 1, 0, 1, 0, 0, 'SUPERV'
        UNION ALL SELECT 'EXT', 'Ingreso extraordinario', 1, 1, 1, 1, 1, 0, 0, 'SUPERV'
        UNION ALL SELECT 'ANT', 'Anticipo a rendir', 1, 1, 0, 0, 0, 0, 1, 'SUPERV'
        UNION ALL SELECT 'PEVM', 'Rendición de ventas a bordo', 1, 1, 1, 0, 1, 1, 0, 'SISTEMA') t;

-- A month of the traffic offices' accounts, kept as an office keeps its
-- cash: on the first day a float put in the box to pay the crews' vouchers;
-- every day the takings of the morning in cash, of noon by credit card, of
-- the afternoon by debit card (by credit card where the company takes no
-- debit) and of the evening in cash, a head office's three times a town's;
-- every fifth day the cleaning and stationery paid in cash, and every
-- evening the clerk's bank deposit of what the box holds, in cash and in card
-- slips, which 157_caja.sql works out once the vouchers' payments are in.
INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, FormaPago)
SELECT a.Empresa, a.Agencia, datetime(getdate(), 'start of day', '-' || d.n || ' days', m.Hora), m.Tipo, m.Comentario,
       round(CASE m.Tipo
                 WHEN 'EXT' THEN 150000
                 WHEN 'GAS' THEN 12500.5 + 37.25 * d.n
                 WHEN 'DEP' THEN 0
                 ELSE (m.Base + m.Paso * ((d.n * m.Salto + unicode(a.Agencia)) % 11))
                      * CASE WHEN a.EsCabecera = 'S' THEN 3 ELSE 1 END
             END, 2),
       CASE WHEN d.n % 2 = 0 THEN 'SUPERV' ELSE 'DESPACH' END,
       datetime(getdate(), 'start of day', '-' || d.n || ' days', m.Hora),
       CASE WHEN m.Forma = 'DEBI' AND a.Empresa = 'RPA' THEN 'TARJ' ELSE m.Forma END
  FROM Agencias a,
       (WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 30) SELECT n FROM N) d,
       (SELECT '+7 hours' AS Hora, 'EXT' AS Tipo, 'Fondo fijo de caja' AS Comentario, 0 AS Base, 0 AS Paso, 0 AS Salto,
               'EFEC' AS Forma, 30 AS Dia
        UNION ALL SELECT '+8 hours', 'REC', 'Recaudación de la mañana', 18000, 612.5, 7, 'EFEC', NULL
        UNION ALL SELECT '+11 hours', 'GAS', 'Gastos de limpieza y librería', 0, 0, 0, 'EFEC', 5
        UNION ALL SELECT '+12 hours', 'REC', 'Recaudación del mediodía', 14000, 437.25, 3, 'TARJ', NULL
        UNION ALL SELECT '+16 hours', 'REC', 'Recaudación de la tarde', 9000, 250.75, 5, 'DEBI', NULL
        UNION ALL SELECT '+19 hours', 'REC', 'Recaudación de la noche', 16000, 525.5, 9, 'EFEC', NULL
        UNION ALL SELECT '+20 hours', 'DEP', 'Depósito del día', 0, 0, 0, 'EFEC', 1
        UNION ALL SELECT '+20 hours', 'DEP', 'Depósito de cupones de tarjeta', 0, 0, 0, 'TARJ', 1
        UNION ALL SELECT '+20 hours', 'DEP', 'Depósito de cupones de débito', 0, 0, 0, 'DEBI', 1) m
 WHERE a.EsTrafico = 'S' AND a.Activa = 'S'
   AND (m.Dia IS NULL OR (m.Tipo = 'EXT' AND d.n = m.Dia) OR (m.Tipo <> 'EXT' AND d.n % m.Dia = 0))
   AND NOT (m.Tipo = 'DEP' AND m.Forma = 'DEBI' AND a.Empresa = 'RPA')
 ORDER BY 3, 1, 2;

-- The right to update the movement types, for the supervisor.
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) + 1 FROM Seguridad_Acciones), 'Actualizar'
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones WHERE Descripcion = 'Actualizar');
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, (SELECT min(Accion) FROM Seguridad_Acciones WHERE Descripcion = 'Actualizar')
  FROM Seguridad_SubSistemas s
 WHERE s.Modulo = 2 AND s.Descripcion = 'Agencias CtaCte Tabla Movim';
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, p.Modulo, p.SubSistema, p.Accion
  FROM Seguridad_Permisos p JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
 WHERE s.Descripcion = 'Agencias CtaCte Tabla Movim'
   AND p.Accion = (SELECT min(Accion) FROM Seguridad_Acciones WHERE Descripcion = 'Actualizar');

-- The cash section's rights to see the movement types and to enter
-- movements, for the supervisor and the dispatcher.
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) + 1 FROM Seguridad_Acciones), 'Tipo Movimiento'
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones WHERE Descripcion = 'Tipo Movimiento');
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) + 1 FROM Seguridad_Acciones), 'Ingreso Movimiento'
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones WHERE Descripcion = 'Ingreso Movimiento');
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s, Seguridad_Acciones a
 WHERE s.Modulo = 2 AND s.Descripcion = 'Caja' AND a.Descripcion IN ('Tipo Movimiento', 'Ingreso Movimiento');
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', l.Legajo, s.Modulo, s.SubSistema, a.Accion
  FROM Seguridad_SubSistemas s, Seguridad_Acciones a, (SELECT 1001 AS Legajo UNION ALL SELECT 1003) l
 WHERE s.Modulo = 2 AND s.Descripcion = 'Caja' AND a.Descripcion IN ('Tipo Movimiento', 'Ingreso Movimiento');
