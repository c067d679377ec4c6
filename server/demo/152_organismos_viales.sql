-- Road authorities of both kinds (one annulled), the toll and fuel receipt
-- types tied to some of them, and the cards of the first buses of each
-- company: some expire soon, some past 2050, one bus has none.

INSERT INTO OrganismosViales (Codigo, Descripcion, TipoAsignacion, AltaUsuario, AltaFecha, Anulado, BajaUsuario, BajaFecha) VALUES
    ('CNRT', 'Comisión Nacional de Regulación del Transporte', 'U', 'SUPERV', datetime(date(getdate()), '-400 days', '+9 hours'), '0', '', NULL),
    ('VIALBA', 'Vialidad de la Provincia de Buenos Aires', 'U', 'SUPERV', datetime(date(getdate()), '-390 days', '+9 hours'), '0', '', NULL),
    ('AUSOL', 'Autovía del Sol Poniente', 'U', 'SUPERV', datetime(date(getdate()), '-380 days', '+9 hours'), '0', '', NULL),
    ('CAMINO', 'Caminos del Litoral', 'S', 'SUPERV', datetime(date(getdate()), '-370 days', '+9 hours'), '0', '', NULL),
    ('PEAJRN', 'Peajes Ruta Nacional 9', 'S', 'SUPERV', datetime(date(getdate()), '-360 days', '+9 hours'), '0', '', NULL),
    ('VIEJO', 'Concesión vial finalizada', 'U', 'SUPERV', datetime(date(getdate()), '-900 days', '+9 hours'), '1', 'SUPERV',
     datetime(date(getdate()), '-200 days', '+10 hours'));

INSERT INTO Personal_Rendicion_Comprobantes_Tipos_Organismos (ComprobanteId, OrganismoId, AltaUsuario, AltaFecha)
SELECT t.ComprobanteId, o.EntidadId, 'SUPERV', datetime(date(getdate()), '-100 days', '+9 hours')
  FROM Personal_Rendicion_Comprobantes_Tipos t, OrganismosViales o
 WHERE t.Codigo = 'PE' AND o.Codigo IN ('AUSOL', 'CAMINO', 'PEAJRN');

-- The first three buses of each company carry cards; the fourth none.
CREATE TEMP TABLE DemoTarjetas AS
SELECT i.Empresa, i.Chasis, i.Interno,
       (SELECT count(*) FROM Internos j WHERE j.Empresa = i.Empresa AND j.Interno < i.Interno AND j.Estado <> 'Baja') AS Orden
  FROM Internos i WHERE i.Estado <> 'Baja';
INSERT INTO OrganismosVialesUnidades (Empresa, Chasis, OrganismoId, Tarjeta, Vencimiento, AltaUsuario, AltaFecha)
SELECT d.Empresa, d.Chasis, o.EntidadId, printf('%s-%05d', o.Codigo, d.Interno),
       CASE o.Codigo
           WHEN 'CNRT' THEN CASE d.Orden WHEN 0 THEN date(getdate(), '+20 days') WHEN 1 THEN date(getdate(), '+200 days') ELSE '2055-06-30' END
           WHEN 'VIALBA' THEN CASE d.Orden WHEN 0 THEN '2061-12-31' ELSE date(getdate(), '+400 days') END
           ELSE '2050-03-15' END || ' 00:00:00',
       'SUPERV', datetime(date(getdate()), '-60 days', '+11 hours')
  FROM DemoTarjetas d, OrganismosViales o
 WHERE d.Orden < 3 AND (o.Codigo = 'CNRT' OR (o.Codigo = 'VIALBA' AND d.Orden < 2) OR (o.Codigo = 'AUSOL' AND d.Orden = 0));
DROP TABLE DemoTarjetas;

-- The supervisor keeps the movement types of the staff accounts.
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, a.Accion FROM Seguridad_SubSistemas s, Seguridad_Acciones a
 WHERE s.Modulo = 2 AND s.Descripcion = 'Personal Cta Cte Tabla Movim' AND a.Descripcion = 'Actualizar';
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, s.Modulo, s.SubSistema, a.Accion FROM Seguridad_SubSistemas s, Seguridad_Acciones a
 WHERE s.Modulo = 2 AND s.Descripcion = 'Personal Cta Cte Tabla Movim' AND a.Descripcion = 'Actualizar';
