-- Demo promotion templates. ZOL 1, active: the "Cama" services of line L010
-- from two days ago to twelve days ahead, with stretches of every kind of
-- value (percentages, amounts, an open ticket only) and two stretches kept
-- to a few agencies. ZOL 2, inactive: only the stretch Retiro - Córdoba of
-- the "Semicama" services of three weekend days, at fixed fares. RPA 1,
-- active: 10 % off from Mar del Plata on line P200 for two weeks.
-- Services with a promotion of the earlier format are left out of the active
-- templates, as saving one takes those promotions off.

INSERT INTO PromocionesPlantillas (Empresa, Numero, Nombre, Comentario, Estado, Version, FechaDesde, FechaHasta, HoraDesde,
                                   HoraHasta, Domingo, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, Linea, Calidad,
                                   Origen, Destino, PasaPor, SoloTramo, RedondeoTipo, RedondeoCantidad, AltaUsuario,
                                   AltaFecha, ModUsuario, ModFecha)
VALUES
    ('ZOL', 1, 'Verano Córdoba Cama', 'Descuentos de temporada en la línea a Córdoba', 'A', 2,
     date(getdate(), '-2 days') || ' 00:00:00', date(getdate(), '+12 days') || ' 00:00:00', '00:00', '23:59',
     1, 1, 1, 1, 1, 1, 1, 'L010', 'CA', '', '', '', 0, 1, 100, 'SUPERV',
     datetime(getdate(), 'start of day', '-10 days', '+10 hours'), 'SUPERV', datetime(getdate(), 'start of day', '-3 days', '+16 hours')),
    ('ZOL', 2, 'Fin de semana largo Retiro - Córdoba', 'Tarifa fija en Semicama', 'D', 1,
     date(getdate(), '+20 days') || ' 00:00:00', date(getdate(), '+26 days') || ' 00:00:00', '06:00', '23:59',
     1, 0, 0, 0, 0, 1, 1, 'L010', 'SC', '101', '125', '', 1, 2, 50, 'MARKET',
     datetime(getdate(), 'start of day', '-5 days', '+11 hours'), '', NULL),
    ('RPA', 1, 'Costa Atlántica desde Mar del Plata', '', 'A', 1,
     date(getdate(), '-1 days') || ' 00:00:00', date(getdate(), '+13 days') || ' 00:00:00', '00:00', '23:59',
     1, 1, 1, 1, 1, 1, 1, 'P200', 'CO', '103', '', '', 0, 1, 0, 'SUPERV',
     datetime(getdate(), 'start of day', '-7 days', '+9 hours'), '', NULL);

INSERT INTO PromocionesPlantillasTramos (Empresa, Numero, Origen, Destino, Calidad, FPago, PromoValor, PromoTipo,
                                         IdaVueltaValor, IdaVueltaTipo, IdaVueltaSent, AbiertoValor, AbiertoTipo,
                                         RedondeoTipo, RedondeoCantidad)
VALUES
    ('ZOL', 1, '101', '125', 'CA', '', -15, '%', -10, '%', 'A', 0, '%', 1, 100),
    ('ZOL', 1, '101', '137', 'CA', '', -500, '$', -800, '$', 'I', -300, '$', 1, 100),
    ('ZOL', 1, '137', '125', 'CA', '', -10, '%', 0, '%', 'A', 0, '%', 1, 100),
    ('ZOL', 1, '116', '125', 'CA', '', 0, '%', 0, '%', 'A', -5, '%', 1, 100),
    ('ZOL', 1, '125', '101', 'CA', '', -15, '%', -12, '%', 'V', 0, '%', 1, 100),
    ('ZOL', 1, '125', '137', 'CA', '', -400, '$', 0, '$', 'A', 0, '$', 1, 100),
    ('ZOL', 2, '101', '125', 'SC', '', 25000, 'T', 48000, 'T', 'A', 27000, 'T', 2, 50);
INSERT INTO PromocionesPlantillasTramos (Empresa, Numero, Origen, Destino, Calidad, FPago, PromoValor, PromoTipo,
                                         IdaVueltaValor, IdaVueltaTipo, IdaVueltaSent, AbiertoValor, AbiertoTipo,
                                         RedondeoTipo, RedondeoCantidad)
SELECT 'RPA', 1, printf('%03d', o.Parada), printf('%03d', d.Parada), 'CO', '', -10, '%', -10, '%', 'A', 0, '%', 1, 0
  FROM RecorridosParadas o JOIN RecorridosParadas d ON d.Recorrido = o.Recorrido AND d.Orden > o.Orden
 WHERE o.Recorrido = 113 AND o.Orden = 1;

INSERT INTO PromocionesPlantillasAgencias (Empresa, Numero, Origen, Destino, Calidad, FPago, Agencia)
VALUES ('ZOL', 1, '101', '125', 'CA', '', 'RET001'), ('ZOL', 1, '101', '125', 'CA', '', 'COR001'),
       ('ZOL', 1, '125', '101', 'CA', '', 'COR001'), ('ZOL', 1, '125', '101', 'CA', '', 'ROS001');

-- The services each template covers, chosen by its criteria.
INSERT INTO PromocionesPlantillasServicios (Empresa, Numero, ServicioId)
SELECT p.Empresa, p.Numero, s.ServicioId
  FROM PromocionesPlantillas p
  JOIN Servicios s ON s.Empresa = p.Empresa AND s.Linea = p.Linea AND s.Calidad = p.Calidad
 WHERE s.Estado <> 'SE' AND s.Recorrido IS NOT NULL
   AND s.Fecha >= p.FechaDesde AND s.Fecha <= date(p.FechaHasta) || ' 23:59:59'
   AND strftime('%H:%M', s.Fecha) BETWEEN p.HoraDesde AND p.HoraHasta
   AND CASE CAST(strftime('%w', s.Fecha) AS INT)
           WHEN 0 THEN p.Domingo WHEN 1 THEN p.Lunes WHEN 2 THEN p.Martes WHEN 3 THEN p.Miercoles
           WHEN 4 THEN p.Jueves WHEN 5 THEN p.Viernes ELSE p.Sabado END = 1
   AND (p.Origen = '' OR EXISTS (
            SELECT 1 FROM RecorridosParadas o
             WHERE o.Recorrido = s.Recorrido AND o.Parada = CAST(p.Origen AS INT)
               AND (p.Destino = '' OR EXISTS (SELECT 1 FROM RecorridosParadas d WHERE d.Recorrido = o.Recorrido
                                                AND d.Parada = CAST(p.Destino AS INT) AND d.Orden > o.Orden))))
   AND (p.Estado <> 'A' OR s.Promocion = '');
