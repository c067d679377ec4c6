-- The demo routes (one per demo journey, made from its stops: odd journeys
-- outbound, even ones their way back, plus two routes no journey uses yet),
-- the journeys' company routes, the qualities' colours and amenities, the
-- service characteristics with the templates' contents, and the right to
-- update routes, journeys and qualities.

CREATE TEMP TABLE DemoRutasRecorridos AS
SELECT r.Recorrido, CASE WHEN r.Recorrido BETWEEN 111 AND 116 THEN 'RPA' ELSE 'ZOL' END AS Empresa,
       printf('%02d', r.Recorrido % 100) AS Ruta, r.Descripcion
  FROM Recorridos r
 WHERE EXISTS (SELECT 1 FROM RecorridosEmpresas e WHERE e.Recorrido = r.Recorrido);

INSERT INTO RutasEmpresas (Empresa, Ruta, Distancia, Comentario, Ida, AltaFecha, AltaUsuario)
SELECT d.Empresa, d.Ruta, (SELECT max(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = d.Recorrido),
       substr(d.Descripcion, 1, 50), d.Recorrido % 2, datetime(getdate(), 'start of day', '-400 days'), 'SUPERV'
  FROM DemoRutasRecorridos d;

INSERT INTO RutasItems (Empresa, Ruta, Orden, Parada, Distancia)
SELECT d.Empresa, d.Ruta, p.Orden, p.Parada, p.Kms
  FROM DemoRutasRecorridos d JOIN RecorridosPuntos p ON p.Recorrido = d.Recorrido;

INSERT INTO RecorridosDatos (Recorrido, Empresa, Ruta, Distancia, Comentario, Inactivo, InactivoComentario, ModifFecha)
SELECT d.Recorrido, d.Empresa, d.Ruta, (SELECT max(h.Kms) FROM RecorridosHorarios h WHERE h.Recorrido = d.Recorrido),
       '', 0, '', datetime(getdate(), 'start of day', '-400 days')
  FROM DemoRutasRecorridos d;

-- Two routes of ZOL no journey runs yet: Retiro to Rosario by its access
-- roads, and the way back.
CREATE TEMP TABLE DemoRutasNuevas (Ruta TEXT, Orden INT, Parada INT, Distancia REAL);
INSERT INTO DemoRutasNuevas
SELECT '40', n, Parada, Distancia FROM (
    SELECT 1 AS n, 101 AS Parada, 0 AS Distancia UNION ALL
    SELECT 2, (SELECT Parada FROM Paradas WHERE Abreviatura = 'ZAR'), 88.5 UNION ALL
    SELECT 3, (SELECT Parada FROM Paradas WHERE Abreviatura = 'SNI'), 141.25 UNION ALL
    SELECT 4, (SELECT Parada FROM Paradas WHERE Abreviatura = 'ROS'), 70.75);
INSERT INTO DemoRutasNuevas
SELECT '41', 5 - Orden, Parada, 0 FROM DemoRutasNuevas WHERE Ruta = '40';
UPDATE DemoRutasNuevas
   SET Distancia = (SELECT a.Distancia FROM DemoRutasNuevas a WHERE a.Ruta = '40' AND a.Orden = 6 - DemoRutasNuevas.Orden)
 WHERE Ruta = '41' AND Orden > 1;
INSERT INTO RutasEmpresas (Empresa, Ruta, Distancia, Comentario, Ida, AltaFecha, AltaUsuario)
SELECT 'ZOL', Ruta, sum(Distancia), CASE Ruta WHEN '40' THEN 'Retiro - Rosario por accesos' ELSE 'Rosario - Retiro por accesos' END,
       CASE Ruta WHEN '40' THEN 1 ELSE 0 END, datetime(getdate(), 'start of day', '-30 days'), 'SUPERV'
  FROM DemoRutasNuevas GROUP BY Ruta;
INSERT INTO RutasItems (Empresa, Ruta, Orden, Parada, Distancia)
SELECT 'ZOL', Ruta, Orden, Parada, Distancia FROM DemoRutasNuevas;

-- Qualities: order, colour, amenities.
INSERT INTO CalidadesServiciosDetalle (Empresa, Calidad, Orden, Color, Video, Bano, Bar, Musica, Cama, SemiCama, Azafata,
                                       Telefono, Expendedora, Aire) VALUES
    ('ZOL', 'SC', 1, 32768,    1, 1, 0, 1, 0, 1, 0, 0, 1, 1),
    ('ZOL', 'CA', 2, 128,      1, 1, 1, 1, 1, 0, 1, 0, 0, 1),
    ('ZOL', 'CS', 3, 8388608,  1, 1, 1, 1, 1, 0, 1, 1, 0, 1),
    ('ZOL', 'EJ', 4, 8421376,  1, 1, 1, 1, 1, 0, 1, 0, 0, 1),
    ('RPA', 'CO', 1, 0,        0, 1, 0, 1, 0, 0, 0, 0, 0, 1),
    ('RPA', 'SC', 2, 32768,    1, 1, 0, 1, 0, 1, 0, 0, 0, 1),
    ('RPA', 'CA', 3, 128,      1, 1, 1, 1, 1, 0, 1, 0, 0, 1);

-- Service characteristics and the templates' contents.
INSERT INTO Servicios_InfoCaracteristicas (Codigo, Descripcion, Comentario, Anulado, AltaUsuario, AltaFecha,
                                           BajaUsuario, BajaFecha) VALUES
    (1, 'WiFi a bordo', 'Conexión inalámbrica en todo el recorrido', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (2, 'Enchufes', 'Un toma de 220 V por par de butacas', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (3, 'Baño', 'Baño químico en el piso inferior', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (4, 'Cena caliente', 'Servida a la hora de la cena, con bebida', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (5, 'Desayuno', 'Café, jugo y medialunas', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (6, 'Mantas y almohadas', '', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (7, 'Auxiliar de a bordo', 'Atiende durante todo el viaje', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (8, 'Guía de turismo', 'Comenta los lugares del camino', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (9, 'Video', 'Películas en pantallas individuales', 0, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), '', NULL),
    (10, 'Diarios y revistas', 'Ya no se ofrecen', 1, 'SUPERV', datetime(getdate(), 'start of day', '-300 days'), 'SUPERV',
         datetime(getdate(), 'start of day', '-20 days'));

INSERT INTO Servicios_InfoPlantillasDatos (Empresa, Codigo, Comentario, Anulado, AltaUsuario, AltaFecha, BajaUsuario, BajaFecha)
SELECT Empresa, Codigo,
       CASE Codigo WHEN 'WI' THEN 'Para los servicios diurnos' WHEN 'CAT' THEN 'Servicios con comidas'
                   WHEN 'PRE' THEN 'Coches cama de la noche' WHEN 'BAS' THEN '' ELSE 'Salidas turísticas de temporada' END,
       CASE Codigo WHEN 'TUR' THEN 1 ELSE 0 END, 'SUPERV', datetime(getdate(), 'start of day', '-200 days'),
       CASE Codigo WHEN 'TUR' THEN 'SUPERV' ELSE '' END,
       CASE Codigo WHEN 'TUR' THEN datetime(getdate(), 'start of day', '-15 days') END
  FROM Servicios_InfoPlantillas;

INSERT INTO Servicios_InfoPlantillasCaract (Empresa, Codigo, Caracteristica) VALUES
    ('ZOL', 'WI', 1), ('ZOL', 'WI', 2), ('ZOL', 'WI', 3),
    ('ZOL', 'CAT', 3), ('ZOL', 'CAT', 4), ('ZOL', 'CAT', 5), ('ZOL', 'CAT', 7),
    ('ZOL', 'PRE', 1), ('ZOL', 'PRE', 2), ('ZOL', 'PRE', 3), ('ZOL', 'PRE', 4), ('ZOL', 'PRE', 5), ('ZOL', 'PRE', 6),
    ('ZOL', 'PRE', 7), ('ZOL', 'PRE', 9),
    ('RPA', 'BAS', 3), ('RPA', 'TUR', 3), ('RPA', 'TUR', 8);

-- The right to update routes, journeys and qualities.
INSERT INTO Seguridad_Acciones (Accion, Descripcion)
SELECT (SELECT coalesce(max(Accion), 0) + 1 FROM Seguridad_Acciones), 'Actualizar'
 WHERE NOT EXISTS (SELECT 1 FROM Seguridad_Acciones WHERE Descripcion = 'Actualizar');
INSERT OR IGNORE INTO Seguridad_Permisos (Modulo, SubSistema, Accion)
SELECT s.Modulo, s.SubSistema, (SELECT min(Accion) FROM Seguridad_Acciones WHERE Descripcion = 'Actualizar')
  FROM Seguridad_SubSistemas s
 WHERE s.Modulo = 2 AND s.Descripcion IN ('Planificacion Rutas', 'Planificacion Recorridos', 'Planificacion Calidades');
INSERT OR IGNORE INTO Seguridad_PermisosPersonal (Empresa, Legajo, Modulo, SubSistema, Accion)
SELECT 'ZOL', 1001, p.Modulo, p.SubSistema, p.Accion
  FROM Seguridad_Permisos p JOIN Seguridad_SubSistemas s ON s.Modulo = p.Modulo AND s.SubSistema = p.SubSistema
 WHERE s.Descripcion IN ('Planificacion Rutas', 'Planificacion Recorridos', 'Planificacion Calidades')
   AND p.Accion = (SELECT min(Accion) FROM Seguridad_Acciones WHERE Descripcion = 'Actualizar');
