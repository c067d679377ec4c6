-- Departure controls: each head office's lead times and gatehouse bands
-- (one annulled), the rights of the supervisor (all, the special right to
-- dispatch a departure that is not ready among them) and of the clerk
-- (workshop, cleaning and the gatehouse, without that right), and the checks of the departures from yesterday
-- to three days ahead: past departures checked and tested, the next twelve
-- hours partly confirmed with printed alcohol-test forms waiting for their
-- results, later ones still open; one departure in eleven has no checks.
-- Whatever was confirmed or printed ahead of time was done by now.

UPDATE Agencias_CabecerasTrafico
   SET Taller = 90 + 30 * (Id % 3), Limpieza = 45 + 15 * (Id % 2), Suministros = 60,
       AltaUsuario = 'SUPERV', AltaFecha = datetime(getdate(), 'start of day', '-60 days', '+' || (9 * 60 + Id) || ' minutes'),
       Anulado = CASE WHEN Agencia = 'MDP001' THEN 1 ELSE 0 END;

INSERT INTO Agencias_CabecerasdeTrafico_HorariosPorteria (CabeceraId, HoraDesde, HoraHasta, Valor)
SELECT c.Id, b.Desde, b.Hasta, b.Valor
  FROM Agencias_CabecerasTrafico c
  JOIN Agencias a ON a.Agencia = c.Agencia AND a.EsCabecera = 'S'
 CROSS JOIN (SELECT '00:00' AS Desde, '05:59' AS Hasta, 15 AS Valor
             UNION ALL SELECT '06:00', '17:59', 30
             UNION ALL SELECT '18:00', '23:59', 20) b
 ORDER BY c.Id, b.Desde;

INSERT INTO ControlesSalida_Permisos (Empresa, Legajo, Permiso)
SELECT 'ZOL', 1001, p.Permiso
  FROM (SELECT 'TA' AS Permiso UNION ALL SELECT 'SU' UNION ALL SELECT 'LI' UNION ALL SELECT 'PO' UNION ALL SELECT 'Buscar'
        UNION ALL SELECT 'Editar' UNION ALL SELECT 'Imprimir' UNION ALL SELECT 'Alcoholemia' UNION ALL SELECT 'CargarDatos'
        UNION ALL SELECT 'EspecialEditar') p;
INSERT INTO ControlesSalida_Permisos (Empresa, Legajo, Permiso) VALUES
    ('ZOL', 1003, 'TA'), ('ZOL', 1003, 'LI'), ('ZOL', 1003, 'PO'), ('ZOL', 1003, 'Buscar');

CREATE TEMP TABLE DemoControlesSalidas AS
SELECT v.ServicioId, v.Fecha, v.Cabecera, v.Conductores,
       CASE WHEN v.Fecha <= getdate() THEN 0 WHEN v.Fecha <= datetime(getdate(), '+12 hours') THEN 1 ELSE 2 END AS Etapa,
       c.Id AS CabeceraId, c.Taller, c.Limpieza, c.Suministros
  FROM ControlesSalida_Salidas v
  JOIN Agencias_CabecerasTrafico c ON c.Agencia = v.Cabecera
 WHERE v.Estado IN ('AC', 'FL') AND v.ServicioId % 11 <> 0
   AND v.Fecha BETWEEN datetime(getdate(), 'start of day', '-1 days') AND datetime(getdate(), 'start of day', '+4 days');

INSERT INTO Servicios_ControlesdeSalida (ServicioId, Area, Cabecera, FechaSugerida, Confirmado, FechaConfirmacion,
                                         UsuarioConfirmacion, AltaUsuario, AltaFecha)
SELECT d.ServicioId, a.Area, d.Cabecera, datetime(d.Fecha, '-' || a.Minutos || ' minutes'), a.Confirmado,
       CASE WHEN a.Confirmado = 1 THEN min(datetime(d.Fecha, '-' || (a.Minutos - 5) || ' minutes'),
                                           datetime(getdate(), '-' || (1 + d.ServicioId % 20) || ' minutes')) END,
       CASE WHEN a.Confirmado = 1 THEN CASE WHEN a.Area IN ('TA', 'LI') AND d.ServicioId % 2 = 0 THEN 'DESPACH' ELSE 'SUPERV' END
            ELSE '' END,
       'PROCESO', min(datetime(d.Fecha, '-2 days'), datetime(getdate(), '-1 hours'))
  FROM DemoControlesSalidas d
  JOIN (SELECT x.ServicioId, 'TA' AS Area, x.Taller AS Minutos,
               CASE x.Etapa WHEN 0 THEN 1 WHEN 1 THEN x.ServicioId % 3 = 0 ELSE 0 END AS Confirmado
          FROM DemoControlesSalidas x
        UNION ALL
        SELECT x.ServicioId, 'SU', x.Suministros, CASE x.Etapa WHEN 2 THEN 0 ELSE 1 END FROM DemoControlesSalidas x
        UNION ALL
        SELECT x.ServicioId, 'LI', x.Limpieza, CASE x.Etapa WHEN 0 THEN 1 WHEN 1 THEN x.ServicioId % 4 = 0 ELSE 0 END
          FROM DemoControlesSalidas x
        UNION ALL
        SELECT x.ServicioId, 'PO',
               coalesce((SELECT b.Valor FROM Agencias_CabecerasdeTrafico_HorariosPorteria b
                          WHERE b.CabeceraId = x.CabeceraId AND strftime('%H:%M', x.Fecha) BETWEEN b.HoraDesde AND b.HoraHasta
                          ORDER BY b.HoraDesde LIMIT 1), 20),
               CASE x.Etapa WHEN 0 THEN 1 ELSE 0 END
          FROM DemoControlesSalidas x) a ON a.ServicioId = d.ServicioId
 ORDER BY d.Fecha, d.ServicioId, a.Area;

-- The alcohol-test forms: controlled (negative) for the departures gone,
-- printed and waiting for the results for half of the next twelve hours'.
INSERT INTO Servicios_ControlesdeSalida_Alcoholemia (ServicioId, Conductor1, Conductor2, Resultado1, Resultado2, Controlado,
                                                     AltaUsuario, AltaFecha, ControlUsuario, ControlFecha)
SELECT d.ServicioId, s.Chofer1, s.Chofer2,
       CASE WHEN d.Etapa = 0 AND s.Chofer1 IS NOT NULL THEN 0 END,
       CASE WHEN d.Etapa = 0 AND s.Chofer2 IS NOT NULL THEN 0 END,
       CASE WHEN d.Etapa = 0 THEN 1 ELSE 0 END,
       'SUPERV', min(datetime(d.Fecha, '-90 minutes'), datetime(getdate(), '-' || (5 + d.ServicioId % 30) || ' minutes')),
       CASE WHEN d.Etapa = 0 THEN 'SUPERV' ELSE '' END,
       CASE WHEN d.Etapa = 0 THEN datetime(d.Fecha, '-30 minutes') END
  FROM DemoControlesSalidas d
  JOIN Servicios s ON s.ServicioId = d.ServicioId
 WHERE d.Conductores > 0 AND (d.Etapa = 0 OR (d.Etapa = 1 AND d.ServicioId % 2 = 1))
 ORDER BY d.Fecha, d.ServicioId;

DROP TABLE DemoControlesSalidas;
