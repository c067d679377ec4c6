-- The model's small dialogs in the demo: the meal types of both companies
-- with their items; the meals of the night coaches to Mendoza and Tucumán on
-- three sections each, with the agency that hands them over, and the same on
-- their coming services; the international list header of the coaches to
-- Santiago de Chile; the crew pre-assigned to three models (one driver of
-- another company, one role left empty); and ZOL's 1001 with two agencies
-- that earn no commission on it.

-- ---- meal types and their items (colours are Windows colour numbers)

INSERT INTO ViandasTipos (Empresa, Codigo, Descripcion, Color, Anulado, AltaFecha, AltaUsuario) VALUES
    ('ZOL', 'CENA', 'Cena caliente', 8438015, 0, datetime(getdate(), '-200 days', 'start of day', '+10 hours'), 'SUPERV'),      -- RGB(255, 192, 128)
    ('ZOL', 'DESAYUNO', 'Desayuno', 8454143, 0, datetime(getdate(), '-200 days', 'start of day', '+10 hours'), 'SUPERV'),      -- RGB(255, 255, 128)
    ('ZOL', 'REFRIGERIO', 'Refrigerio frío', 16760960, 0, datetime(getdate(), '-200 days', 'start of day', '+10 hours'), 'SUPERV'),  -- RGB(128, 192, 255)
    ('ZOL', 'ALMUERZO', 'Almuerzo', 9498256, 0, datetime(getdate(), '-150 days', 'start of day', '+11 hours'), 'SUPERV'),      -- RGB(144, 238, 144)
    ('ZOL', 'MERIENDA', 'Merienda', 13148415, 0, datetime(getdate(), '-150 days', 'start of day', '+11 hours'), 'SUPERV'),     -- RGB(255, 160, 200)
    ('ZOL', 'CELIACO', 'Vianda sin TACC', 16752840, 0, datetime(getdate(), '-90 days', 'start of day', '+9 hours'), 'SUPERV'), -- RGB(200, 160, 255)
    ('ZOL', 'VIP', 'Cena ejecutiva', 12632256, 1, datetime(getdate(), '-300 days', 'start of day', '+9 hours'), 'SUPERV'),     -- RGB(192, 192, 192)
    ('RPA', 'CENA', 'Cena', 8438015, 0, datetime(getdate(), '-180 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('RPA', 'DESAYUNO', 'Desayuno', 8454143, 0, datetime(getdate(), '-180 days', 'start of day', '+10 hours'), 'SUPERV'),
    ('RPA', 'REFRIGERIO', 'Refrigerio', 16760960, 0, datetime(getdate(), '-180 days', 'start of day', '+10 hours'), 'SUPERV');

INSERT INTO ViandasItems (Empresa, Descripcion) VALUES
    ('ZOL', 'Plato caliente del día'), ('ZOL', 'Ensalada'), ('ZOL', 'Postre'), ('ZOL', 'Agua mineral'),
    ('ZOL', 'Gaseosa'), ('ZOL', 'Café o té'), ('ZOL', 'Medialunas'), ('ZOL', 'Jugo de naranja'),
    ('ZOL', 'Sándwich de miga'), ('ZOL', 'Alfajor'), ('ZOL', 'Galletitas sin TACC'), ('ZOL', 'Copa de vino'),
    ('RPA', 'Plato caliente'), ('RPA', 'Café con leche'), ('RPA', 'Facturas'), ('RPA', 'Sándwich'), ('RPA', 'Gaseosa');

INSERT INTO ViandasTiposItems (ViandaTipoId, ItemId, Orden)
SELECT t.Id, i.Id, x.Orden
  FROM (SELECT 'ZOL' AS Empresa, 'CENA' AS Tipo, 'Plato caliente del día' AS Item, 1 AS Orden
        UNION ALL SELECT 'ZOL', 'CENA', 'Ensalada', 2 UNION ALL SELECT 'ZOL', 'CENA', 'Postre', 3
        UNION ALL SELECT 'ZOL', 'CENA', 'Agua mineral', 4
        UNION ALL SELECT 'ZOL', 'DESAYUNO', 'Café o té', 1 UNION ALL SELECT 'ZOL', 'DESAYUNO', 'Medialunas', 2
        UNION ALL SELECT 'ZOL', 'DESAYUNO', 'Jugo de naranja', 3
        UNION ALL SELECT 'ZOL', 'REFRIGERIO', 'Sándwich de miga', 1 UNION ALL SELECT 'ZOL', 'REFRIGERIO', 'Alfajor', 2
        UNION ALL SELECT 'ZOL', 'REFRIGERIO', 'Gaseosa', 3
        UNION ALL SELECT 'ZOL', 'ALMUERZO', 'Plato caliente del día', 1 UNION ALL SELECT 'ZOL', 'ALMUERZO', 'Gaseosa', 2
        UNION ALL SELECT 'ZOL', 'MERIENDA', 'Café o té', 1 UNION ALL SELECT 'ZOL', 'MERIENDA', 'Alfajor', 2
        UNION ALL SELECT 'ZOL', 'CELIACO', 'Galletitas sin TACC', 1 UNION ALL SELECT 'ZOL', 'CELIACO', 'Agua mineral', 2
        UNION ALL SELECT 'ZOL', 'VIP', 'Plato caliente del día', 1 UNION ALL SELECT 'ZOL', 'VIP', 'Copa de vino', 2
        UNION ALL SELECT 'RPA', 'CENA', 'Plato caliente', 1 UNION ALL SELECT 'RPA', 'CENA', 'Gaseosa', 2
        UNION ALL SELECT 'RPA', 'DESAYUNO', 'Café con leche', 1 UNION ALL SELECT 'RPA', 'DESAYUNO', 'Facturas', 2
        UNION ALL SELECT 'RPA', 'REFRIGERIO', 'Sándwich', 1 UNION ALL SELECT 'RPA', 'REFRIGERIO', 'Gaseosa', 2) x
  JOIN ViandasTipos t ON t.Empresa = x.Empresa AND t.Codigo = x.Tipo
  JOIN ViandasItems i ON i.Empresa = x.Empresa AND i.Descripcion = x.Item;

-- ---- the meals of the night coaches, on three sections of their journey:
-- the company's agency at the section's first stop hands them over, else
-- its first traffic agency.

DELETE FROM ModelosViandas WHERE Empresa = 'ZOL' AND Modelo IN ('2001', '2002', '3001', '3002');
INSERT INTO ModelosViandas (Empresa, Modelo, OrdenDesde, OrdenHasta, Calidad, TipoVianda, Agencia, AltaUsuario, AltaFecha)
SELECT m.Empresa, m.Modelo, x.Desde, x.Desde + 1, x.Calidad, x.Tipo,
       coalesce((SELECT min(a.Agencia) FROM Agencias a WHERE a.Empresa = m.Empresa AND a.Parada = o.Parada AND a.Activa = 'S'),
                (SELECT min(a.Agencia) FROM Agencias a WHERE a.Empresa = m.Empresa AND a.EsTrafico = 'S' AND a.Activa = 'S')),
       'SUPERV', datetime(getdate(), '-20 days', 'start of day', '+16 hours')
  FROM Modelos m
  JOIN (SELECT 2 AS Desde, 'SEM' AS Calidad, 'REFRIGERIO' AS Tipo
        UNION ALL SELECT 3, 'CAM', 'CENA' UNION ALL SELECT 6, 'CAM', 'DESAYUNO') x
  JOIN RecorridosParadas o ON o.Recorrido = m.Recorrido AND o.Orden = x.Desde
 WHERE m.Empresa = 'ZOL' AND m.Modelo IN ('2001', '2002', '3001', '3002');

-- Their coming services carry the same meals.
INSERT OR IGNORE INTO ServiciosViandas (ServicioId, Origen, Destino, Calidad, ViandaTipoId, Agencia, AltaUsuario, AltaFecha)
SELECT s.ServicioId, o.Parada, d.Parada, mv.Calidad, t.Id, mv.Agencia, mv.AltaUsuario, mv.AltaFecha
  FROM Servicios s
  JOIN Modelos m ON m.Empresa = s.Empresa AND m.Modelo = s.Servicio
  JOIN ModelosViandas mv ON mv.Empresa = m.Empresa AND mv.Modelo = m.Modelo
  JOIN ViandasTipos t ON t.Empresa = mv.Empresa AND t.Codigo = mv.TipoVianda
  JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido AND o.Orden = mv.OrdenDesde
  JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND d.Orden = mv.OrdenHasta
 WHERE s.Fecha >= datetime(getdate()) AND s.Recorrido = m.Recorrido
   AND EXISTS (SELECT 1 FROM DistribucionesCalidades dc
                WHERE dc.Empresa = s.Empresa AND dc.Distribucion = s.Distribucion AND dc.Calidad = mv.Calidad);

-- ---- the international list header of the coaches Mendoza - Santiago

INSERT OR REPLACE INTO ModelosPasajerosIntCabecera (Empresa, Modelo, SalidaDe, EntradaA, Por, ConsignadoA)
SELECT 'ZOL', Modelo,
       CASE WHEN Modelo IN ('5001', '5003') THEN 'Mendoza, Argentina' ELSE 'Santiago, Chile' END,
       CASE WHEN Modelo IN ('5001', '5003') THEN 'Chile' ELSE 'Argentina' END,
       'Paso Internacional Los Libertadores - Cristo Redentor',
       CASE WHEN Modelo IN ('5001', '5003') THEN 'Servicio Nacional de Aduanas de Chile'
            ELSE 'Dirección General de Aduanas - Mendoza' END
  FROM Modelos WHERE Empresa = 'ZOL' AND Modelo IN ('5001', '5002', '5003', '5004');

-- ---- pre-assigned crews

INSERT INTO ModelosPersonalPreasignado (ModeloId, Rol, Legajo, UsuarioId, Fecha)
SELECT m.ModeloId, x.Rol, x.Legajo, (SELECT rowid FROM Usuarios WHERE Usuario = 'SUPERV'),
       datetime(getdate(), '-15 days', 'start of day', '+12 hours')
  FROM Modelos m
  JOIN (SELECT '1001' AS Modelo, 'C1' AS Rol, 1001 AS Legajo UNION ALL SELECT '1001', 'C2', 1003
        UNION ALL SELECT '1001', 'AZ', 1009
        UNION ALL SELECT '2001', 'C1', 1005 UNION ALL SELECT '2001', 'C2', 2002
        UNION ALL SELECT '5001', 'C1', 1007 UNION ALL SELECT '5001', 'AZ', 1027) x ON x.Modelo = m.Modelo
 WHERE m.Empresa = 'ZOL';

-- ---- commissions of the 1001: two agencies earn none on it

INSERT INTO Agencias_Empresas_Modelos (Empresa, Modelo, Agencia, Comision, Usuario, Fecha) VALUES
    ('ZOL', '1001', 'MDP002', 0, 'SUPERV', datetime(getdate(), '-25 days', 'start of day', '+11 hours')),
    ('ZOL', '1001', 'TAN002', 0, 'SUPERV', datetime(getdate(), '-25 days', 'start of day', '+11 hours'));
