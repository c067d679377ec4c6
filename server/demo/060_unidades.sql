-- The bus register's demo: the bus states, the traffic heads by number, the
-- alarms of papers that have expired or expire within the month, the
-- assignment rights of the supervisor, each company's assignment switches,
-- and the rights of the bus register's buttons.

INSERT INTO MicrosEstados (Estado, Descripcion, Disponible, Seleccionable, Orden) VALUES
    ('AC', 'Activo', 1, 1, 1),
    ('RE', 'Reserva', 1, 1, 2),
    ('TA', 'Taller', 0, 1, 3),
    ('LA', 'Lavadero', 0, 1, 4),
    ('SI', 'Siniestrado', 0, 1, 5),
    ('BA', 'Baja', 0, 1, 6);

INSERT INTO Agencias_CabecerasTrafico (Id, Empresa, Agencia) VALUES
    (1, 'ZOL', 'RET001'), (2, 'ZOL', 'COR001'), (3, 'ZOL', 'MDZ001'), (4, 'ZOL', 'ROS001'),
    (5, 'ZOL', 'NQN001'), (6, 'ZOL', 'TUC001'),
    (11, 'RPA', 'BBL001'), (12, 'RPA', 'MDP001'), (13, 'RPA', 'SRO001'), (14, 'RPA', 'BRC001');

-- The alarms the register's "Alarmas" would have raised a week ago; one of
-- them already dealt with.
INSERT INTO UnidadesAlarmas (Empresa, Chasis, Tipo, Vencimiento, Descripcion, Alta, Usuario, Solucionado)
SELECT Empresa, Chasis, Tipo, Vencimiento, Descripcion, datetime(date(getdate()), '-7 days', '+8 hours'), 'SUPERV',
       CASE WHEN Interno % 5 = 0 THEN 1 ELSE 0 END
  FROM (SELECT Empresa, Chasis, Interno, 'VT' AS Tipo, VtoTecnica AS Vencimiento,
               'Vencimiento de la revisión técnica' AS Descripcion
          FROM Internos WHERE VtoTecnica < datetime(date(getdate()), '+30 days')
        UNION ALL
        SELECT Empresa, Chasis, Interno, 'SE', VtoSeguro, 'Vencimiento del seguro'
          FROM Internos WHERE VtoSeguro < datetime(date(getdate()), '+30 days')
        UNION ALL
        SELECT Empresa, Chasis, Interno, 'TA', VtoTacografo, 'Vencimiento de la tarjeta del tacógrafo'
          FROM Internos WHERE VtoTacografo < datetime(date(getdate()), '+30 days')) a
 WHERE Chasis IN (SELECT Chasis FROM Internos WHERE Estado <> 'Baja');

-- The supervisor may assign overlapping buses and buses left at another
-- head; the clerk may do neither.
INSERT INTO UnidadesPermisosAsignacion (Empresa, Legajo, Permiso) VALUES
    ('ZOL', 1001, 'Solapadas'), ('ZOL', 1001, 'DistintaCabecera');

INSERT INTO UnidadesAsignacionOpciones (Empresa, VerificarTecnica, VerificarSeguro, ResaltarCabeceras) VALUES
    ('ZOL', 'S', 'S', '1'), ('RPA', 'S', 'N', '0');

-- The rights of the bus register ("Unidades"): the supervisor holds them
-- all, the clerk those of the daily work.
CREATE TEMP TABLE DemoAccionesUnidades (Accion INT, Descripcion TEXT, Despachante INT);
INSERT INTO DemoAccionesUnidades VALUES
    (901, 'Actualizar Estados', 1), (902, 'Asignar Cabecera', 1), (903, 'Asignar Línea', 1),
    (904, 'Vto. Tarj. Tacografo', 1), (905, 'Organismos Viales', 0), (906, 'Comentarios', 1),
    (907, 'Actualizar Planos de Micros', 0), (908, 'Organismos Viales Asignar', 0);
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT Accion, Descripcion FROM DemoAccionesUnidades d
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = d.Descripcion);
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT 2, s.SubSistema, a.Accion
  FROM DemoAccionesUnidades d
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = 'Unidades';
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', u.Legajo, 2, s.SubSistema, a.Accion
  FROM DemoAccionesUnidades d
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Descripcion
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = 'Unidades'
  JOIN (SELECT 1001 AS Legajo, 0 AS SoloDespachante UNION ALL SELECT 1003, 1) u
    ON u.SoloDespachante = 0 OR d.Despachante = 1;
DROP TABLE DemoAccionesUnidades;
