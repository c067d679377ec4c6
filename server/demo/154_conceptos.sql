-- Crew pay concepts of both companies: concept types (with and without
-- validity, one annulled, one whose validity has ended), templates with
-- their values, concepts assigned to the crews of the services around today, and
-- the agreed hours and kilometres between the ends of each company's
-- journeys, with an annulled older entry.
INSERT INTO Conceptos_Tipos (Empresa, Descripcion, VigenciaDesde, VigenciaHasta, PorKilometros, PorHoras, Anulado, AltaUsuario, AltaFecha) VALUES
    ('ZOL', 'Viático por kilómetro', NULL, NULL, 1, 0, 0, 'SUPERV', datetime(getdate(), '-200 days')),
    ('ZOL', 'Horas extra', NULL, NULL, 0, 1, 0, 'SUPERV', datetime(getdate(), '-200 days')),
    ('ZOL', 'Plus nocturno', NULL, NULL, 0, 1, 0, 'SUPERV', datetime(getdate(), '-200 days')),
    ('ZOL', 'Ripio', date(getdate(), '-60 days'), datetime(date(getdate(), '+300 days'), '+23 hours', '+59 minutes'), 1, 1, 0, 'SUPERV', datetime(getdate(), '-100 days')),
    ('ZOL', 'Temporada de verano', date(getdate(), '-400 days'), datetime(date(getdate(), '-340 days'), '+23 hours', '+59 minutes'), 1, 0, 0, 'SUPERV', datetime(getdate(), '-400 days')),
    ('ZOL', 'Refrigerio', NULL, NULL, 0, 1, 1, 'SUPERV', datetime(getdate(), '-300 days')),
    ('RPA', 'Viático por kilómetro', NULL, NULL, 1, 0, 0, 'SUPERV', datetime(getdate(), '-150 days')),
    ('RPA', 'Horas de espera', NULL, NULL, 0, 1, 0, 'SUPERV', datetime(getdate(), '-150 days'));

INSERT INTO Conceptos_Plantillas (Empresa, Descripcion, Observaciones, AltaUsuario, AltaFecha) VALUES
    ('ZOL', 'Larga distancia', 'Viático y horas extra de los servicios de más de 500 km', 'SUPERV', datetime(getdate(), '-90 days')),
    ('ZOL', 'Nocturno', '', 'SUPERV', datetime(getdate(), '-90 days')),
    ('RPA', 'Servicio regular', '', 'SUPERV', datetime(getdate(), '-60 days'));
INSERT INTO Conceptos_Plantillas (Empresa, Descripcion, Observaciones, Anulado, AltaUsuario, AltaFecha) VALUES
    ('ZOL', 'Temporada anterior', 'Reemplazada por Larga distancia', 1, 'SUPERV', datetime(getdate(), '-400 days'));

INSERT INTO Conceptos_Plantillas_Items (PlantillaId, ConceptoTipoID, ValorKms, ValorHs)
SELECT p.Id, t.ConceptoTipoID, v.column4, v.column5
  FROM (VALUES ('ZOL', 'Larga distancia', 'Viático por kilómetro', 0.35, 0),
               ('ZOL', 'Larga distancia', 'Horas extra', 0, 1250),
               ('ZOL', 'Larga distancia', 'Ripio', 0.2, 300),
               ('ZOL', 'Nocturno', 'Plus nocturno', 0, 900),
               ('ZOL', 'Nocturno', 'Viático por kilómetro', 0.3, 0),
               ('ZOL', 'Temporada anterior', 'Temporada de verano', 0.5, 0),
               ('RPA', 'Servicio regular', 'Viático por kilómetro', 0.32, 0),
               ('RPA', 'Servicio regular', 'Horas de espera', 0, 800)) v
  JOIN Conceptos_Plantillas p ON p.Empresa = v.column1 AND p.Descripcion = v.column2
  JOIN Conceptos_Tipos t ON t.Empresa = v.column1 AND t.Descripcion = v.column3;

-- The services of the week before and after today keep the template of their company
-- on their first driver, and overtime on their second.
INSERT INTO Conceptos_Servicios_Personal (ServicioId, Rol, Empresa, Legajo, ConceptoTipoID, ValorKms, ValorHs, PlantillaId, Usuario, Fecha)
SELECT s.ServicioId, 'C1', coalesce(s.EmpresaChofer1, s.Empresa), s.Chofer1, i.ConceptoTipoID, i.ValorKms, i.ValorHs, p.Id, 'SUPERV',
       min(s.Fecha, datetime(getdate(), '-' || (5 + s.ServicioId % 120) || ' minutes'))
  FROM Servicios s
  JOIN Conceptos_Plantillas p ON p.Empresa = s.Empresa AND p.Descripcion IN ('Larga distancia', 'Servicio regular')
  JOIN Conceptos_Plantillas_Items i ON i.PlantillaId = p.Id
 WHERE s.Chofer1 IS NOT NULL AND s.Estado = 'AC' AND s.Fecha BETWEEN datetime(getdate(), 'start of day', '-7 days') AND datetime(getdate(), 'start of day', '+8 days');
INSERT INTO Conceptos_Servicios_Personal (ServicioId, Rol, Empresa, Legajo, ConceptoTipoID, ValorKms, ValorHs, PlantillaId, Usuario, Fecha)
SELECT s.ServicioId, 'C2', coalesce(s.EmpresaChofer2, s.Empresa), s.Chofer2, t.ConceptoTipoID, 0, 1100, NULL, 'SUPERV',
       min(s.Fecha, datetime(getdate(), '-' || (5 + s.ServicioId % 120) || ' minutes'))
  FROM Servicios s JOIN Conceptos_Tipos t ON t.Empresa = s.Empresa AND t.Descripcion = 'Horas extra'
 WHERE s.Chofer2 IS NOT NULL AND s.Estado = 'AC' AND s.Fecha BETWEEN datetime(getdate(), 'start of day', '-7 days') AND datetime(getdate(), 'start of day', '+8 days');

-- The ends of each company's journeys, in the order of the journeys.
CREATE TEMP TABLE DemoTramosPactados AS
SELECT e.rowid AS EmpresaId, x.Origen, x.Destino, row_number() OVER (PARTITION BY x.Empresa ORDER BY x.Recorrido) AS n
  FROM (SELECT s.Empresa, s.Recorrido,
               (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) AS Origen,
               (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) AS Destino
          FROM Servicios s WHERE s.Recorrido IS NOT NULL GROUP BY s.Empresa, s.Recorrido) x
  JOIN Empresas e ON e.Empresa = x.Empresa
 WHERE x.Origen <> x.Destino;
INSERT INTO Empresas_Paradas_Horas_Pactadas (EmpresaId, ParadaOrigen, ParadaDestino, HorasPactados, Comentario, Anulado, UsuarioId, Fecha)
SELECT EmpresaId, Origen, Destino, round(3 + n * 1.25, 2), 'Convenio vigente', 0, 1, datetime(getdate(), '-60 days') FROM DemoTramosPactados;
INSERT INTO Empresas_Paradas_Horas_Pactadas (EmpresaId, ParadaOrigen, ParadaDestino, HorasPactados, Comentario, Anulado, UsuarioId, Fecha)
SELECT EmpresaId, Origen, Destino, round(2.5 + n * 1.25, 2), 'Convenio anterior', 1, 1, datetime(getdate(), '-400 days') FROM DemoTramosPactados WHERE n <= 3;
INSERT INTO Empresas_Paradas_Horas_Pactadas (EmpresaId, ParadaOrigen, ParadaDestino, HorasPactados, Comentario, Anulado, UsuarioId, Fecha)
SELECT EmpresaId, Origen, Destino, round(3.5 + n * 1.25, 2), 'Temporada alta', 0, 1, datetime(getdate(), '-30 days') FROM DemoTramosPactados WHERE n % 2 = 1;
INSERT INTO Empresas_Paradas_Km_Pactados (EmpresaId, ParadaOrigen, ParadaDestino, KmPactados, Comentario, Anulado, UsuarioId, Fecha)
SELECT EmpresaId, Origen, Destino, 180 + n * 95, 'Convenio vigente', 0, 1, datetime(getdate(), '-60 days') FROM DemoTramosPactados;
INSERT INTO Empresas_Paradas_Km_Pactados (EmpresaId, ParadaOrigen, ParadaDestino, KmPactados, Comentario, Anulado, UsuarioId, Fecha)
SELECT EmpresaId, Origen, Destino, 170 + n * 95, 'Convenio anterior', 1, 1, datetime(getdate(), '-400 days') FROM DemoTramosPactados WHERE n <= 3;
DROP TABLE DemoTramosPactados;
