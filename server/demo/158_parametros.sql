-- Agency alarms of both companies (two of code 9 with missing tickets, one
-- solved), staff and bus alarms raised by the demo's supervisor, the
-- connection settings, typed general parameters with a history, the report
-- kinds, the sessions of the systems' users and the rights of the parameters
-- and reports menus.

INSERT INTO AgenciasAlarmas (Empresa, Agencia, Codigo, Alarma, Fecha, Administradora, Usuario, Vista, Solucionado) VALUES
    ('ZOL', 'RET001', '9', 'Boletos faltantes en el stock de la agencia', datetime(getdate(), 'start of day', '-3 days', '+10 hours'), '', 'SUPERV', 0, 0),
    ('ZOL', 'COR001', '9', 'Boletos faltantes en el stock de la agencia', datetime(getdate(), 'start of day', '-20 days', '+9 hours'), '', 'SUPERV', 0, 0),
    ('ZOL', 'ROS001', '3', 'La agencia superó su límite de crédito', datetime(getdate(), 'start of day', '-8 days', '+11 hours'), 'RET001', 'SUPERV', 0, 0),
    ('ZOL', 'MDZ001', '5', 'Rendición de caja vencida', datetime(getdate(), 'start of day', '-40 days', '+8 hours'), '', 'SUPERV', 1, 1),
    ('RPA', 'BBL001', '9', 'Boletos faltantes en el stock de la agencia', datetime(getdate(), 'start of day', '-5 days', '+12 hours'), '', 'SUPERV', 0, 0);

INSERT INTO AgenciasAlarmasBoletosFaltantes (Empresa, Agencia, Boleto, Talonario, Entregado) VALUES
    ('ZOL', 'RET001', '0001-00045812', 'T-0458', datetime(getdate(), 'start of day', '-30 days')),
    ('ZOL', 'RET001', '0001-00045813', 'T-0458', datetime(getdate(), 'start of day', '-30 days')),
    ('ZOL', 'RET001', '0001-00045820', 'T-0458', datetime(getdate(), 'start of day', '-30 days')),
    ('RPA', 'BBL001', '0003-00012001', 'T-0120', datetime(getdate(), 'start of day', '-12 days'));

-- Staff and bus alarms as their registers raise them.
INSERT OR IGNORE INTO PersonalAlarmas (Empresa, Legajo, Tipo, Vencimiento, Descripcion, Alta, Usuario, Vista, Solucionado)
SELECT p.Empresa, p.Legajo, 'RN', datetime(getdate(), 'start of day', printf('%+d days', (p.Legajo % 40) - 10)),
       'Vence el registro nacional de conducir', datetime(getdate(), 'start of day', '-2 days'), 'SUPERV', 0,
       CASE WHEN p.Legajo % 7 = 0 THEN 1 ELSE 0 END
  FROM Personal p WHERE p.Activo = 'S' AND p.Legajo % 5 = 1;
INSERT OR IGNORE INTO UnidadesAlarmas (Empresa, Chasis, Tipo, Vencimiento, Descripcion, Alta, Usuario, Solucionado)
SELECT i.Empresa, i.Chasis, 'VT', datetime(getdate(), 'start of day', printf('%+d days', (i.Interno % 30) - 5)),
       'Vencimiento de la revisión técnica', datetime(getdate(), 'start of day', '-1 day'), 'SUPERV',
       CASE WHEN i.Interno % 6 = 0 THEN 1 ELSE 0 END
  FROM Internos i WHERE i.Interno % 4 = 0;

-- Connections are in use, with three connection stops.
INSERT INTO ServiciosCombinacionesParametros (Clave, UtilizaCombinaciones, MinutosMaximosEspera) VALUES (1, '1', 90);
INSERT INTO ServiciosCombinacionesParadas (Parada) SELECT Parada FROM Paradas WHERE Parada IN (101, 125, 137);

-- The labels of the yes/no and whole-number parameters other windows read.
UPDATE ParametrosGeneralesTrafico SET DescValorInt = 'Activo' WHERE IntEsCheck = '1';
UPDATE ParametrosGeneralesTrafico SET DescValorInt = 'Cantidad', ValorIntMax = 20 WHERE IntEsCheck <> '1';

INSERT INTO ParametrosGeneralesTrafico (Empresa, Categoria, Parametro, Descripcion, IntEsCheck, ValorInt, ValorTexto,
                                        DescValorReal, DescValorInt, DescValorDate, DescValorChar, ValorReal,
                                        ValorRealMin, ValorRealMax, ValorIntMin, ValorIntMax, ValorDate, Orden)
SELECT e.Empresa, p.Categoria, p.Parametro, p.Descripcion, p.IntEsCheck, p.ValorInt, p.ValorTexto,
       p.DescValorReal, p.DescValorInt, p.DescValorDate, p.DescValorChar, p.ValorReal,
       p.ValorRealMin, p.ValorRealMax, p.ValorIntMin, p.ValorIntMax, p.ValorDate, p.Orden
  FROM (SELECT 'ZOL' AS Empresa UNION ALL SELECT 'RPA') e,
       (SELECT 'FPAG' AS Categoria, 'EFEC' AS Parametro, 'Forma de pago efectivo' AS Descripcion, '1' AS IntEsCheck,
               1 AS ValorInt, '' AS ValorTexto, '' AS DescValorReal, 'Habilitada' AS DescValorInt, '' AS DescValorDate,
               '' AS DescValorChar, 0 AS ValorReal, 0 AS ValorRealMin, 0 AS ValorRealMax, 0 AS ValorIntMin,
               1 AS ValorIntMax, NULL AS ValorDate, 1 AS Orden
        UNION ALL SELECT 'FPAG', 'TARJ', 'Forma de pago con tarjeta', '0', 3, 'VISA', 'Recargo %', 'Cuotas máximas', '',
               'Tarjeta preferida', 2.5, 0, 15, 1, 12, NULL, 2
        UNION ALL SELECT 'ABIE', 'VSEN', 'Pasajes abiertos: vender sólo el sentido de ida', '1', 0, '', '', 'Sólo ida', '',
               '', 0, 0, 0, 0, 1, NULL, 3
        UNION ALL SELECT 'ABIE', 'VPAR', 'Pasajes abiertos: permitir parados', '1', 0, '', '', 'Permitir', '', '', 0, 0, 0, 0,
               1, NULL, 4
        UNION ALL SELECT 'ABIE', 'VIGE', 'Pasajes abiertos: vigencia', '0', 60, '', '', 'Días de vigencia',
               'Vigentes desde', '', 0, 0, 0, 1, 365, datetime(getdate(), 'start of year'), 5
        UNION ALL SELECT 'REIN', 'TOPE', 'Reintegros: tope diario por conductor', '0', 0, '', 'Importe máximo', '', '', '',
               45000, 0, 200000, 0, 0, NULL, 6
        UNION ALL SELECT 'VENT', 'CIER', 'Cierre de ventas de la temporada', '0', 0, 'Temporada de verano', '', '',
               'Fecha de cierre', 'Temporada', 0, 0, 0, 0, 0, datetime(getdate(), 'start of month', '+3 months'), 7
        UNION ALL SELECT 'CONT', 'ALCO', 'Controles de salida: graduación alcohólica máxima', '0', 0, '',
               'Gramos por litro', '', '', '', 0, 0, 0.5, 0, 0, NULL, 8
        UNION ALL SELECT 'PEVE', 'COMU', 'Pasajes por tipo de servicio: común', '0', 4, '', '', 'Pasajes por persona', '', '',
               0, 0, 0, 1, 10, NULL, 9
        UNION ALL SELECT 'PEVE', 'EJEC', 'Pasajes por tipo de servicio: ejecutivo', '0', 2, '', '', 'Pasajes por persona',
               '', '', 0, 0, 0, 1, 10, NULL, 10) p;

INSERT INTO ParametrosGeneralesTraficoHist (Empresa, Categoria, Parametro, ValorReal, ValorInt, ValorDate, ValorChar, Fecha, Usuario) VALUES
    ('ZOL', 'FPAG', 'TARJ', 0, 6, NULL, 'MASTER', datetime(getdate(), '-400 days'), 'SUPERV'),
    ('ZOL', 'FPAG', 'TARJ', 1.5, 6, NULL, 'VISA', datetime(getdate(), '-120 days'), 'SUPERV'),
    ('ZOL', 'REIN', 'TOPE', 30000, 0, NULL, '', datetime(getdate(), '-200 days'), 'SUPERV'),
    ('ZOL', 'ABIE', 'VSEN', 0, 1, NULL, '', datetime(getdate(), '-90 days'), 'SUPERV'),
    ('ZOL', 'ABIE', 'VSEN', 0, 0, NULL, '', datetime(getdate(), '-30 days'), 'SUPERV');

INSERT INTO ReportesTipos (ReporteID, Descripcion) VALUES
    (1, 'Hoja de Ruta'), (2, 'Reintegros'), (3, 'Manifiesto Internacional'), (4, 'Recibo Remitidos'),
    (5, 'Movimiento de Caja');

INSERT INTO ZolmSesionesUsuarios (Sistema, Usuario, Nombre, Sexo, Empresa, PC, Agencia, Version, Inicio, Activa) VALUES
    ('Zolm - Trafico', 'SUPERV', 'Supervisor de Tráfico', 'M', 'ZOL', 'TRAF-RET-01', 'RET001', '3.48.00.02', datetime(getdate(), '-2 hours'), 'S'),
    ('Zolm - Trafico', 'DESPACH', 'Despachante de Tráfico', 'F', 'ZOL', 'TRAF-COR-02', 'COR001', '3.48.00.02', datetime(getdate(), '-5 hours'), 'S'),
    ('Zolm - Ventas', 'DESPACH', 'Despachante de Tráfico', 'F', 'ZOL', 'TRAF-COR-02', 'COR001', '5.12.03.00', datetime(getdate(), '-4 hours'), 'S'),
    ('Zolm - Ventas', 'BOLRET1', 'Boletería Retiro 1', 'M', 'ZOL', 'BOL-RET-11', 'RET002', '5.12.03.00', datetime(getdate(), '-7 hours'), 'S'),
    ('Zolm - Mantenimiento', 'TALLER', 'Jefe de Taller', 'M', 'ZOL', 'TALLER-01', 'RET001', '2.07.00.00', datetime(getdate(), '-1 hours'), 'S'),
    ('Zolm - Administracion', 'CONTA', 'Contaduría', 'F', 'ZOL', 'ADM-01', 'RET001', '4.01.10.00', datetime(getdate(), '-3 hours'), 'S'),
    ('Zolm - Trafico', 'SUPERV', 'Supervisor de Tráfico', 'M', 'RPA', 'TRAF-BBL-01', 'BBL001', '3.48.00.02', datetime(getdate(), '-6 hours'), 'S'),
    ('Zolm - Ventas', 'VIEJO', 'Sesión cerrada', 'M', 'ZOL', 'BOL-RET-12', 'RET002', '5.10.00.00', datetime(getdate(), '-3 days'), 'N');

-- The rights of the parameters and reports menus; the supervisor holds them all.
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) FROM Seguridad_Acciones) + n.Orden, n.Descripcion
  FROM (SELECT 1 AS Orden, 'Generales' AS Descripcion UNION ALL SELECT 2, 'Plantillas Informacion'
        UNION ALL SELECT 3, 'Paradas x Agencia Trafico' UNION ALL SELECT 4, 'Combinaciones'
        UNION ALL SELECT 5, 'Tiempo Sugerido para Salida' UNION ALL SELECT 6, 'Informe de Usuarios Activos'
        UNION ALL SELECT 7, 'Informe de KM por Chofer/Unidad' UNION ALL SELECT 8, 'Informe de Conceptos') n
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones a WHERE a.Descripcion = n.Descripcion);
CREATE TEMP TABLE DemoDerechosMenus (SubSistema TEXT, Accion TEXT);
INSERT INTO DemoDerechosMenus (SubSistema, Accion) VALUES
    ('Parametros Trafico', 'Generales'), ('Parametros Trafico', 'Plantillas Informacion'),
    ('Parametros Trafico', 'Paradas x Agencia Trafico'), ('Parametros Trafico', 'Combinaciones'),
    ('Parametros Trafico', 'Tiempo Sugerido para Salida'), ('Informes', 'Informe de Usuarios Activos'),
    ('Informes', 'Informe de KM por Chofer/Unidad'), ('Informes', 'Informe de Conceptos');
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, a.Accion
  FROM DemoDerechosMenus d
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = d.SubSistema
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Accion;
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, s.Modulo, s.SubSistema, a.Accion
  FROM DemoDerechosMenus d
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = d.SubSistema
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Accion;
-- The clerk may open the general parameters but not the connections nor the users report.
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1003, s.Modulo, s.SubSistema, a.Accion
  FROM DemoDerechosMenus d
  JOIN Seguridad_SubSistemas s ON s.Modulo = 2 AND s.Descripcion = d.SubSistema
  JOIN Seguridad_Acciones a ON a.Descripcion = d.Accion
 WHERE d.Accion IN ('Generales', 'Informe de KM por Chofer/Unidad');
DROP TABLE DemoDerechosMenus;
