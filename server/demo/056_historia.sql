-- The history of the demo services: how each one came to be (created from
-- its model, off-line by contract), activations and inactivations, its bus
-- and crew, stops closed for sale, sale priority, departure order numbers,
-- reinforcements split from the busiest departures, and here and there a
-- quality change, meals, a reseating, a bus or a driver taken off. Also
-- the audit trail of the off-line service records, and seats of some
-- departures' qualities held at ticket offices. It runs after every script
-- that makes services, so each demo service has its history.

CREATE TEMP TABLE DemoHistoriaInicio AS SELECT coalesce(max(HistoriaId), 0) AS Id FROM ServiciosHistoria;

-- How each service came to be.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'SE', coalesce(AltaFecha, datetime(Fecha, '-30 days')), coalesce(nullif(AltaUsuario, ''), 'PROCESO'),
       CASE WHEN Recorrido IS NULL THEN 'Alta de servicio fuera de línea, contrato ' || coalesce(ContratoRef, '')
            WHEN Estado = 'VL' THEN 'Alta de vacío de línea'
            WHEN Refuerzo = 1 THEN 'Alta de refuerzo'
            ELSE 'Alta desde el modelo ' || Servicio END
FROM Servicios;

-- Put on sale; inactivated later when the service is inactive.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'AC', datetime(coalesce(AltaFecha, datetime(Fecha, '-30 days')), '+2 hours'), 'SUPERV', 'Estado IN -> AC'
FROM Servicios WHERE Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'IN', datetime(Fecha, '-2 days', '+' || (ServicioId % 300) || ' minutes'), 'DESPACH',
       'Estado AC -> IN'
FROM Servicios WHERE Estado = 'IN';
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'SE', datetime(Fecha, '-1 day'), 'SUPERV', 'Baja del servicio fuera de línea'
FROM Servicios WHERE Estado = 'SE';

-- Bus and crew.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'AU', datetime(Fecha, '-1 day', '+' || (ServicioId % 97) || ' minutes'), 'DESPACH',
       'Interno ' || Interno || CASE WHEN coalesce(EmpresaInterno, '') <> '' THEN ' (' || EmpresaInterno || ')' ELSE '' END
FROM Servicios WHERE Interno IS NOT NULL;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT s.ServicioId, c.Tipo, datetime(s.Fecha, '-1 day', '+' || (100 + c.Orden * 5 + s.ServicioId % 53) || ' minutes'),
       'DESPACH', 'Legajo ' || p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres
FROM Servicios s
JOIN (SELECT 'C1' AS Tipo, 1 AS Orden UNION ALL SELECT 'C2', 2 UNION ALL SELECT 'AZ', 3) c
JOIN Personal p ON p.Legajo = CASE c.Tipo WHEN 'C1' THEN s.Chofer1 WHEN 'C2' THEN s.Chofer2 ELSE s.Azafata END;

-- A bus and a driver taken off before the ones the service keeps.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'DU', datetime(Fecha, '-1 day'), 'DESPACH',
       'Interno ' || (Interno + 1) || CASE WHEN coalesce(EmpresaInterno, '') <> '' THEN ' (' || EmpresaInterno || ')' ELSE '' END
FROM Servicios WHERE Interno IS NOT NULL AND ServicioId % 7 = 0;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT s.ServicioId, 'D1', datetime(s.Fecha, '-1 day', '+90 minutes'), 'DESPACH',
       'Legajo ' || p.Legajo || ' ' || p.Apellido || ', ' || p.Nombres
FROM Servicios s
JOIN Personal p ON p.Legajo = (SELECT min(o.Legajo) FROM Personal o
                                WHERE o.Empresa = s.EmpresaChofer1 AND o.Funcion = 'Conductor' AND o.Legajo > s.Chofer1)
WHERE s.ServicioId % 11 = 0;

-- Stops closed for sale, sale priority, departure order numbers.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT i.ServicioId, 'IP', datetime(s.Fecha, '-5 days'), 'SUPERV',
       'Paradas ' || group_concat(coalesce(p.Descripcion, i.Parada), ', ')
FROM ServiciosParadasInhabilitadas i
JOIN Servicios s ON s.ServicioId = i.ServicioId
LEFT JOIN Paradas p ON p.Parada = i.Parada
GROUP BY i.ServicioId, s.Fecha;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'PR', datetime(Fecha, '-4 days'), 'SUPERV', 'Prioridad a la venta'
FROM Servicios WHERE Prioritario = 1;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'OR', datetime(Fecha, '-6 hours'), 'DESPACH', 'Orden ' || NroOrdenSalida
FROM Servicios WHERE NroOrdenSalida IS NOT NULL;

-- Now and then: a quality change, meals given and taken off, a reseating.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'CA', datetime(Fecha, '-8 days'), 'SUPERV', 'SC -> ' || coalesce(Calidad, '')
FROM Servicios WHERE ServicioId % 13 = 0 AND Recorrido IS NOT NULL;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'SV', datetime(Fecha, '-7 days'), 'SUPERV', 'Viandas Asignadas: cena y desayuno'
FROM Servicios WHERE ServicioId % 5 = 0 AND Recorrido IS NOT NULL;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'SV', datetime(Fecha, '-3 days'), 'SUPERV', 'Viandas Eliminadas: desayuno'
FROM Servicios WHERE ServicioId % 15 = 0 AND Recorrido IS NOT NULL;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'TR', datetime(Fecha, '-20 hours'), 'DESPACH', (ServicioId % 9 + 3) || ' pasajeros reubicados'
FROM Servicios WHERE ServicioId % 17 = 0 AND Interno IS NOT NULL;

-- Reinforcements: each split from the departure it reinforces, five minutes earlier.
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto, ServicioDerivadoId)
SELECT b.ServicioId, 'DE', r.AltaFecha, r.AltaUsuario, 'Desdoble', r.ServicioId
FROM Servicios r
JOIN Servicios b ON b.Empresa = r.Empresa AND b.Fecha = datetime(r.Fecha, '-5 minutes') AND b.Refuerzo = 0
                AND substr(b.Servicio, 2, 3) = substr(r.Servicio, 2, 3)
WHERE r.Refuerzo = 1;

-- Seats of the qualities held at ticket offices: the departures of one day
-- in four (counted from today: three days ahead, seven, ...).
INSERT INTO ServiciosCalidadesTaquilla (ServicioId, Agencia, Calidad, Butacas)
SELECT s.ServicioId, CASE s.Empresa WHEN 'ZOL' THEN 'RET001' ELSE 'MDP001' END, dc.Calidad, 2 + s.ServicioId % 4
FROM Servicios s
JOIN DistribucionesCalidades dc ON dc.Empresa = s.Empresa AND dc.Distribucion = s.Distribucion AND dc.Orden = 1
WHERE s.Recorrido IS NOT NULL AND s.Refuerzo = 0 AND s.Estado IN ('AC', 'IN')
  AND (CAST(julianday(date(s.Fecha)) - julianday(date(getdate())) AS INT) % 4 + 4) % 4 = 3;

-- Nothing happens to a service before it exists: events dated before its
-- putting on sale move to the hours after it.
UPDATE ServiciosHistoria
   SET Fecha = (SELECT datetime(s.AltaFecha, '+3 hours', '+' || (ServiciosHistoria.HistoriaId % 600) || ' minutes')
                  FROM Servicios s WHERE s.ServicioId = ServiciosHistoria.ServicioId)
 WHERE Tipo NOT IN ('SE', 'AC', 'DE')
   AND Fecha < (SELECT datetime(s.AltaFecha, '+2 hours') FROM Servicios s WHERE s.ServicioId = ServiciosHistoria.ServicioId);

-- Nor after the moment the demo is made: the events of a service that would
-- fall later (those counted back from a departure still far ahead) close up
-- towards its putting on sale, in their order, the last one now.
CREATE TEMP TABLE DemoHistoriaEscala AS
SELECT h.ServicioId, datetime(s.AltaFecha, '+2 hours') AS Desde,
       (julianday(getdate()) - julianday(datetime(s.AltaFecha, '+2 hours')))
       / (julianday(max(h.Fecha)) - julianday(datetime(s.AltaFecha, '+2 hours'))) AS Razon
  FROM ServiciosHistoria h
  JOIN Servicios s ON s.ServicioId = h.ServicioId
 WHERE h.HistoriaId > (SELECT Id FROM DemoHistoriaInicio)
 GROUP BY h.ServicioId, s.AltaFecha
HAVING max(h.Fecha) > getdate();
UPDATE ServiciosHistoria
   SET Fecha = (SELECT datetime(julianday(e.Desde) + (julianday(ServiciosHistoria.Fecha) - julianday(e.Desde)) * e.Razon)
                  FROM DemoHistoriaEscala e WHERE e.ServicioId = ServiciosHistoria.ServicioId)
 WHERE HistoriaId > (SELECT Id FROM DemoHistoriaInicio)
   AND Fecha > (SELECT e.Desde FROM DemoHistoriaEscala e WHERE e.ServicioId = ServiciosHistoria.ServicioId);
DROP TABLE DemoHistoriaEscala;

-- The texts as the writers of the history word them: when and who, then the
-- detail; the texts the server composes whole carry them at their end.
UPDATE ServiciosHistoria
   SET Texto = CASE WHEN Tipo IN ('SE', 'HP', 'KP', 'SV')
                    THEN Texto || ' (' || strftime('%d/%m/%Y %H:%M', Fecha) || ' ' || Usuario || ')'
                    WHEN Tipo = 'DE' THEN strftime('%d/%m/%Y %H:%M', Fecha) || ' ' || Usuario
                    ELSE strftime('%d/%m/%Y %H:%M', Fecha) || ' ' || Usuario || ' - ' || Texto END
 WHERE HistoriaId > (SELECT Id FROM DemoHistoriaInicio);
DROP TABLE DemoHistoriaInicio;
