-- Demo crew pre-assignments of ZOL in every state, on services with no crew
-- yet: departure 1003 in 12 days carries fixed pair 1 and an auxiliary
-- pre-assigned on its whole journey, and in 13 days a driver 1 on its first
-- two stages; 2001 in 15 days a driver 1; the off-line trip of 9 days ahead a
-- driver 1. Pair 2, confirmed, drives 1003 in 10 days (so it is on that
-- service's stages); an auxiliary of 1003 in 11 days was cancelled (both a
-- few hours ago); the driver 1 pre-assigned to 1003 two days ago lapsed when
-- it left.

CREATE TEMP TABLE DemoQuien AS
SELECT 'P' || pp.Pareja AS Quien, pp.Mitad AS n, pp.Legajo FROM PersonalParejas pp WHERE pp.Empresa = 'ZOL' AND pp.Pareja IN (1, 2)
UNION ALL
SELECT 'AZ', ROW_NUMBER() OVER (ORDER BY Legajo) - 1, Legajo FROM Personal
 WHERE Empresa = 'ZOL' AND Activo = 'S' AND Funcion = 'Auxiliar'
UNION ALL
SELECT 'CH', ROW_NUMBER() OVER (ORDER BY Legajo DESC) - 1, Legajo FROM Personal
 WHERE Empresa = 'ZOL' AND Activo = 'S' AND Funcion = 'Conductor' AND Legajo NOT IN (SELECT Legajo FROM PersonalParejas);
CREATE TEMP TABLE DemoPre AS
SELECT x.Servicio, x.Dia, x.Rol, q.Legajo, x.Desde, x.Hasta, x.Estado, x.Mensaje
  FROM (SELECT '1003' AS Servicio, 12 AS Dia, 'C1' AS Rol, 'P1' AS Quien, 1 AS n, NULL AS Desde, NULL AS Hasta,
               '00' AS Estado, '' AS Mensaje
        UNION ALL SELECT '1003', 12, 'C2', 'P1', 2, NULL, NULL, '00', ''
        UNION ALL SELECT '1003', 12, 'AZ', 'AZ', 0, NULL, NULL, '00', ''
        UNION ALL SELECT '1003', 13, 'C1', 'CH', 0, 1, 2, '00', ''
        UNION ALL SELECT '2001', 15, 'C1', 'CH', 1, NULL, NULL, '00', ''
        UNION ALL SELECT 'F019', 9, 'C1', 'CH', 2, NULL, NULL, '00', ''
        UNION ALL SELECT '1003', 10, 'C1', 'P2', 1, NULL, NULL, '01', 'Personal asignado al servicio'
        UNION ALL SELECT '1003', 10, 'C2', 'P2', 2, NULL, NULL, '01', 'Personal asignado al servicio'
        UNION ALL SELECT '1003', 11, 'AZ', 'AZ', 1, NULL, NULL, '02', 'Preasignación cancelada'
        UNION ALL SELECT '1003', -2, 'C1', 'CH', 3, NULL, NULL, '03', 'El servicio salió sin confirmar la preasignación') x
  JOIN DemoQuien q ON q.Quien = x.Quien AND q.n = x.n;
DROP TABLE DemoQuien;

INSERT INTO ServiciosPersonalPreasignado (ServicioId, Rol, Empresa, Legajo, OrdenDesde, OrdenHasta, Estado, AltaUsuario,
                                          AltaFecha, ModificacionUsuario, ModificacionFecha, ModificacionMensaje)
SELECT s.ServicioId, d.Rol, 'ZOL', d.Legajo,
       CASE WHEN s.Recorrido IS NULL THEN NULL ELSE coalesce(d.Desde, (SELECT min(Orden) FROM ServiciosTramos t WHERE t.ServicioId = s.ServicioId)) END,
       CASE WHEN s.Recorrido IS NULL THEN NULL ELSE coalesce(d.Hasta, (SELECT max(Orden) FROM ServiciosTramos t WHERE t.ServicioId = s.ServicioId)) END,
       d.Estado, 'SUPERV', datetime(s.Fecha, '-20 days'),
       CASE WHEN d.Estado = '00' THEN '' ELSE 'SUPERV' END,
       CASE d.Estado WHEN '00' THEN NULL WHEN '03' THEN datetime(s.Fecha, '+1 hour')
            ELSE min(datetime(s.Fecha, '-5 days'), datetime(getdate(), '-3 hours')) END,
       d.Mensaje
  FROM DemoPre d
  JOIN Servicios s ON s.Empresa = 'ZOL' AND s.Servicio = d.Servicio AND s.Refuerzo = 0
   AND date(s.Fecha) = date(getdate(), d.Dia || ' days')
 ORDER BY s.Fecha, d.Rol;
DROP TABLE DemoPre;

-- The confirmed pair is on its service.
INSERT OR REPLACE INTO ServiciosTramosPersonal (ServicioId, Orden, Rol, Empresa, Legajo)
SELECT p.ServicioId, t.Orden, p.Rol, p.Empresa, p.Legajo
  FROM ServiciosPersonalPreasignado p
  JOIN ServiciosTramos t ON t.ServicioId = p.ServicioId AND t.Orden BETWEEN p.OrdenDesde AND p.OrdenHasta
 WHERE p.Estado = '01';
UPDATE Servicios SET
    Chofer1 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = Servicios.ServicioId AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    EmpresaChofer1 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = Servicios.ServicioId AND Rol = 'C1' ORDER BY Orden LIMIT 1),
    Chofer2 = (SELECT Legajo FROM ServiciosTramosPersonal WHERE ServicioId = Servicios.ServicioId AND Rol = 'C2' ORDER BY Orden LIMIT 1),
    EmpresaChofer2 = (SELECT Empresa FROM ServiciosTramosPersonal WHERE ServicioId = Servicios.ServicioId AND Rol = 'C2' ORDER BY Orden LIMIT 1)
 WHERE ServicioId IN (SELECT ServicioId FROM ServiciosPersonalPreasignado WHERE Estado = '01');
