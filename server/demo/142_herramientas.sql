-- The service tools on the demo services: sections closed for sale with
-- their history, header comments of route sheets, the reimbursement
-- templates and catering of the long-distance services, and the header
-- route-sheet layout for RPA.

-- Closed sections of the next week's departures: ZOL 1001 from Retiro to
-- Rosario for every agency until two hours before departure, and from
-- Zárate to San Nicolás for the head-office terminals until a day before;
-- RPA 9001 from Chascomús to Dolores for the Patagonia agencies until 30
-- minutes before.
CREATE TEMP TABLE DemoCierres AS
SELECT s.ServicioId, c.Origen, c.Destino, c.Grupo, c.Cantidad, c.Tipo, s.Fecha
  FROM Servicios s
  JOIN (SELECT 'ZOL' AS Empresa, '1001' AS Servicio, 101 AS Origen, 137 AS Destino, '0' AS Grupo, 2 AS Cantidad, 'H' AS Tipo
        UNION ALL SELECT 'ZOL', '1001', 117, 116, '1', 1, 'D'
        UNION ALL SELECT 'RPA', '9001', 119, 120, '2', 30, 'M') c
    ON c.Empresa = s.Empresa AND c.Servicio = s.Servicio
 WHERE s.Fecha BETWEEN datetime(getdate(), 'start of day', '+1 days') AND datetime(getdate(), 'start of day', '+8 days');

INSERT INTO ServiciosCombinacionesInhab (ServicioId, ParadaOrigen, ParadaDestino, Grupo, TiempoCantidad, TiempoTipo,
                                         AltaUsuario, AltaFecha)
SELECT ServicioId, Origen, Destino, Grupo, Cantidad, Tipo, 'DESPACH', datetime(getdate(), 'start of day', '-2 days', '+10 hours')
  FROM DemoCierres;
INSERT INTO ServiciosCombinacionesInhabHist (ServicioId, Fecha, Usuario, Accion, ParadaOrigen, ParadaDestino, Grupo,
                                             TiempoCantidad, TiempoTipo)
SELECT ServicioId, datetime(getdate(), 'start of day', '-2 days', '+10 hours'), 'DESPACH', 'I', Origen, Destino, Grupo,
       Cantidad, Tipo
  FROM DemoCierres ORDER BY Fecha, Origen;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'IP', datetime(getdate(), 'start of day', '-2 days', '+10 hours'), 'DESPACH',
       count(*) || ' combinaciones inhabilitadas'
  FROM DemoCierres GROUP BY ServicioId;
DROP TABLE DemoCierres;

-- Header comments of the route sheets of the next days.
INSERT INTO ServiciosHojaRutaCabecera (ServicioId, Comentario, AltaUsuario, AltaFecha)
SELECT s.ServicioId,
       CASE s.Empresa
           WHEN 'RPA' THEN 'Parada técnica en Dolores: controlar la documentación de los pasajeros que suben en Chascomús. '
                           || 'Entregar el listado de pasajeros en la boletería de Mar del Plata.'
           ELSE 'Servicio con transbordo en Rosario: esperar la combinación de Santa Fe hasta 15 minutos.' END,
       'DESPACH', datetime(getdate(), 'start of day', '-1 days', '+9 hours')
  FROM Servicios s
 WHERE ((s.Empresa = 'RPA' AND s.Servicio IN ('9001', '9003')) OR (s.Empresa = 'ZOL' AND s.Servicio = '1001'))
   AND s.Fecha BETWEEN datetime(getdate(), 'start of day') AND datetime(getdate(), 'start of day', '+8 days');

-- The reimbursement template and catering of the long-distance services.
UPDATE Servicios SET PlantillaReintegros = CASE WHEN strftime('%H', Fecha) >= '20' OR strftime('%H', Fecha) < '05' THEN 'NOC' ELSE 'LD' END,
                     Catering = CASE WHEN Calidad IN ('CA', 'CS', 'EJ') THEN '2' ELSE '' END
 WHERE Empresa = 'ZOL' AND Estado <> 'SE' AND Recorrido BETWEEN 101 AND 106;
UPDATE Servicios SET PlantillaReintegros = 'COS' WHERE Empresa = 'RPA' AND Estado <> 'SE' AND Recorrido IN (117, 118);

-- RPA prints its route sheets on the layout with the header comment.
UPDATE ReportesModelos SET ModeloID = '8', Reporte = 'HojaRutaGenericaCabecera.rpt',
                           Descripcion = 'Hoja de ruta con comentario de cabecera'
 WHERE Empresa = 'RPA' AND ReporteID = 1 AND TipoImpresoraID = 0;
