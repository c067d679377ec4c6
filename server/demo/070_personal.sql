-- Demo staff data of both companies: papers and addresses, day states over
-- this month and the next, fixed driver pairs, guard shifts, licence alarms,
-- each company's limits and switches, the supervisor's assignment rights,
-- the stage crews of the services that have a crew, and the rights of the
-- staff register.

INSERT INTO PersonalDatos (Legajo, TipoDoc, RegNac, RegPro, Domicilio, Localidad, Telefono)
SELECT p.Legajo, 'DNI',
       CASE WHEN p.Funcion = 'Conductor' THEN datetime(date(getdate(), 'start of day'), ((p.Legajo * 37) % 760 - 40) || ' days') END,
       CASE WHEN p.Funcion = 'Conductor' AND p.Legajo % 3 <> 0
            THEN datetime(date(getdate(), 'start of day'), ((p.Legajo * 53) % 900 - 25) || ' days') END,
       printf('%s %d', CASE p.Legajo % 6 WHEN 0 THEN 'Av. San Martín' WHEN 1 THEN 'Belgrano' WHEN 2 THEN 'Mitre'
                                        WHEN 3 THEN 'Sarmiento' WHEN 4 THEN 'Rivadavia' ELSE 'Av. Colón' END,
              100 + (p.Legajo * 97) % 4800),
       coalesce((SELECT pa.Localidad FROM Agencias a JOIN Paradas pa ON pa.Parada = a.Parada WHERE a.Agencia = p.Agencia), ''),
       printf('(0%d) 4%03d-%04d', 11 + p.Legajo % 5 * 10, p.Legajo % 1000, (p.Legajo * 7919) % 10000)
FROM Personal p;

INSERT INTO PersonalEstados (Estado, Descripcion, Color, PorDefecto) VALUES
    ('TR', 'Trabajo', 16777215, 1),
    ('FR', 'Franco', 16763080, 0),          -- RGB(200, 200, 255)
    ('VA', 'Vacaciones', 8454143, 0),       -- RGB(255, 255, 128)
    ('EN', 'Enfermo', 12632319, 0),         -- RGB(255, 192, 192)
    ('CA', 'Capacitación', 16744576, 0);    -- RGB(128, 128, 255)

-- Two days off a week, a fortnight's holiday for one in eleven, a sick day
-- now and then, over this month and the next.
CREATE TEMP TABLE DemoDiasEstados AS
WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 61)
SELECT date(getdate(), 'start of month', n || ' days') AS Fecha, n FROM d;
INSERT INTO PersonalEstadosDias (Legajo, Fecha, Estado)
SELECT p.Legajo, x.Fecha,
       CASE WHEN p.Legajo % 11 = 4 AND x.n BETWEEN 20 AND 33 THEN 'VA'
            WHEN (p.Legajo + x.n) % 7 IN (0, 1) THEN 'FR'
            WHEN (p.Legajo * 3 + x.n) % 29 = 0 THEN 'EN'
            ELSE 'CA' END
FROM Personal p CROSS JOIN DemoDiasEstados x
WHERE p.Activo = 'S' AND p.Funcion IN ('Conductor', 'Auxiliar')
  AND ((p.Legajo % 11 = 4 AND x.n BETWEEN 20 AND 33) OR (p.Legajo + x.n) % 7 IN (0, 1)
       OR (p.Legajo * 3 + x.n) % 29 = 0 OR (p.Legajo % 13 = 0 AND x.n % 15 = 3));
DROP TABLE DemoDiasEstados;

-- Fixed pairs: ZOL's pairs 1, 2, 3, 4, 6 and 7 (7 of one driver), RPA's 1 to 4.
CREATE TEMP TABLE DemoConductores AS
SELECT Empresa, Legajo, ROW_NUMBER() OVER (PARTITION BY Empresa ORDER BY Legajo) AS Orden
FROM Personal WHERE Activo = 'S' AND Funcion = 'Conductor';
INSERT INTO PersonalParejas (Empresa, Pareja, Mitad, EmpresaLegajo, Legajo, Usuario)
SELECT c.Empresa,
       (c.Orden - 31) / 2 + 1 + CASE WHEN c.Empresa = 'ZOL' AND (c.Orden - 31) / 2 + 1 >= 5 THEN 1 ELSE 0 END,
       (c.Orden - 31) % 2 + 1, c.Empresa, c.Legajo, 'SUPERV'
FROM DemoConductores c
WHERE c.Orden BETWEEN 31 AND CASE c.Empresa WHEN 'ZOL' THEN 41 ELSE 38 END;
DROP TABLE DemoConductores;

-- Guard shifts at each company's traffic offices; today some drivers are
-- on one open shift, one driver on three.
INSERT INTO Guardias (GuardiaId, Empresa, AgenciaTrafico, Codigo, Descripcion)
SELECT ROW_NUMBER() OVER (ORDER BY a.Empresa, a.Agencia, g.Codigo), a.Empresa, a.Agencia, g.Codigo, g.Descripcion
FROM Agencias a
CROSS JOIN (SELECT 'GM' AS Codigo, 'Guardia mañana' AS Descripcion UNION ALL SELECT 'GT', 'Guardia tarde'
            UNION ALL SELECT 'GN', 'Guardia noche') g
WHERE a.EsTrafico = 'S';
CREATE TEMP TABLE DemoGuardados AS
SELECT Empresa, Legajo, Agencia, ROW_NUMBER() OVER (PARTITION BY Empresa ORDER BY Legajo) AS Orden
FROM Personal WHERE Activo = 'S' AND Funcion = 'Conductor';
INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta)
SELECT (SELECT min(g.GuardiaId) FROM Guardias g WHERE g.AgenciaTrafico = d.Agencia) + (d.Orden % 3), d.Legajo,
       datetime(getdate(), 'start of day', '-1 day', '+6 hours'), datetime(getdate(), 'start of day', '+40 days')
FROM DemoGuardados d WHERE d.Orden IN (2, 5, 9, 14, 21);
INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta)
SELECT g.GuardiaId, d.Legajo, datetime(getdate(), 'start of day', '-1 day', '+' || (6 + 8 * (g.GuardiaId % 3)) || ' hours'),
       datetime(getdate(), 'start of day', '+40 days')
FROM DemoGuardados d JOIN Guardias g ON g.AgenciaTrafico = d.Agencia
WHERE d.Orden = 3;
INSERT INTO GuardiasPersonal (GuardiaId, Legajo, Desde, Hasta, CierreFecha, CierreUsuario, CierreNota)
SELECT (SELECT min(g.GuardiaId) FROM Guardias g WHERE g.AgenciaTrafico = d.Agencia), d.Legajo,
       datetime(getdate(), 'start of day', '-6 days'), datetime(getdate(), 'start of day', '-5 days'),
       datetime(getdate(), 'start of day', '-5 days', '+7 hours'), 'SUPERV', d.Empresa || ' 1001 (cerrada)'
FROM DemoGuardados d WHERE d.Orden % 10 = 7;
DROP TABLE DemoGuardados;

-- Licence alarms already generated: those expired or expiring within a month.
INSERT INTO PersonalAlarmas (Empresa, Legajo, Tipo, Vencimiento, Descripcion, Alta, Usuario)
SELECT p.Empresa, p.Legajo, 'RN', d.RegNac, 'Vence el registro nacional de conducir', datetime(getdate(), 'start of day', '-2 days'), 'SUPERV'
FROM Personal p JOIN PersonalDatos d ON d.Legajo = p.Legajo
WHERE p.Activo = 'S' AND d.RegNac IS NOT NULL AND d.RegNac <= datetime(getdate(), '+30 days');

INSERT INTO PersonalAsignacionOpciones (Empresa, HsMensuales, KmMensuales, Resaltar, ResaltarCabeceras, ResaltarGuardias,
                                        VerificarConductor, VerificarAuxiliar) VALUES
    ('ZOL', 60, 9000, 1, 1, 1, 'S', 'N'),
    ('RPA', 50, 8000, 1, 0, 1, 'S', 'N');

-- The supervisor may force overlaps and assign staff left at another head;
-- the clerk neither.
INSERT INTO PersonalPermisosAsignacion (Empresa, Legajo, Permiso) VALUES
    ('ZOL', 1001, 'Solapado'), ('ZOL', 1001, 'DistCabeceras');

-- The services' crews, on every stage of their journeys.
INSERT INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT s.ServicioId, rp.Orden, r.Rol, coalesce(nullif(trim(r.Empresa), ''), s.Empresa), r.Legajo
FROM Servicios s
JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
 AND rp.Orden < (SELECT max(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = s.Recorrido)
JOIN (SELECT ServicioId, 'C1' AS Rol, EmpresaChofer1 AS Empresa, Chofer1 AS Legajo FROM Servicios WHERE Chofer1 IS NOT NULL
      UNION ALL SELECT ServicioId, 'C2', EmpresaChofer2, Chofer2 FROM Servicios WHERE Chofer2 IS NOT NULL
      UNION ALL SELECT ServicioId, 'AZ', EmpresaAzafata, Azafata FROM Servicios WHERE Azafata IS NOT NULL) r
  ON r.ServicioId = s.ServicioId
WHERE s.Recorrido IS NOT NULL;

-- The rights of the staff register ("Personal"): the supervisor holds them
-- all, the clerk printing and the day states.
CREATE TEMP TABLE DemoAccionesPersonal (Accion INT, Descripcion TEXT, Despachante INT);
INSERT INTO DemoAccionesPersonal VALUES
    (1001, 'Imprimir', 1), (1002, 'Actualizar Estados', 1), (1003, 'Plantillas de Permisos ABM', 0);
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT Accion, Descripcion FROM DemoAccionesPersonal d
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = d.Descripcion);
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT 2, s.SubSistema, a.Accion
  FROM DemoAccionesPersonal d
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = 'Personal';
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', u.Legajo, 2, s.SubSistema, a.Accion
  FROM DemoAccionesPersonal d
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = 'Personal'
  JOIN (SELECT 1001 AS Legajo, 0 AS SoloDespachante UNION ALL SELECT 1003, 1) u
    ON u.SoloDespachante = 0 OR d.Despachante = 1;
DROP TABLE DemoAccionesPersonal;
