-- The ticket texts of the demo companies and what the service tools read
-- beside them: the stops' addresses; the agency that sold each seat; the
-- announcement of most service codes, composed from the stops of their
-- journey, with legends for ZOL (which prints them) and none for RPA; the
-- comments of the busiest boarding stops; comments on all tickets, one
-- removed; comments of stops by carrier; ZOL's legal conditions (RPA has
-- none yet); platform notices requested for the coming departures; the
-- switches that say which company uses legends, offers the announcement of
-- a new service and prints stop comments whole; and an annulled line.

-- Addresses: the bus terminals, and the accesses, centres and service
-- stations of each locality.
UPDATE Paradas
   SET Direccion = CASE
         WHEN Parada < 300 THEN 'Terminal de Ómnibus, ' || coalesce(Localidad, '')
         WHEN Parada % 3 = 1 THEN 'Acceso Ruta Nacional ' || (3 + Parada % 31) || ' km ' || (Parada % 97)
         WHEN Parada % 3 = 2 THEN 'Av. San Martín ' || (100 + (Parada * 37) % 1900)
         ELSE 'Estación de servicio, Ruta ' || (5 + Parada % 29) END;

-- The selling agency of each sold or reserved stretch: one of the company's
-- active ticket offices, or its traffic office for one seat in five.
CREATE TEMP TABLE DemoAgenciasVenta AS
SELECT Agencia, Empresa, ROW_NUMBER() OVER (PARTITION BY Empresa ORDER BY Agencia) AS n,
       COUNT(*) OVER (PARTITION BY Empresa) AS Total
  FROM Agencias WHERE Activa = 'S' AND EsTrafico = 'N';
INSERT INTO ServiciosButacasTramosAgencias (ServicioId, Butaca, OrdenDesde, AgenciaVenta)
SELECT t.ServicioId, t.Butaca, t.OrdenDesde,
       CASE WHEN (t.Butaca + t.ServicioId) % 5 = 0 THEN s.AgenciaTrafico
            ELSE (SELECT a.Agencia FROM DemoAgenciasVenta a
                   WHERE a.Empresa = s.Empresa AND a.n = 1 + (t.Butaca * 7 + t.ServicioId) % a.Total) END
  FROM ServiciosButacasTramos t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
 WHERE CASE WHEN (t.Butaca + t.ServicioId) % 5 = 0 THEN s.AgenciaTrafico
            ELSE (SELECT a.Agencia FROM DemoAgenciasVenta a
                   WHERE a.Empresa = s.Empresa AND a.n = 1 + (t.Butaca * 7 + t.ServicioId) % a.Total) END IS NOT NULL;
DROP TABLE DemoAgenciasVenta;

-- The announcement of four codes in five: the stops after the first one of
-- the code's journey, each but the last followed by " / ", as many as fit
-- in 100 characters.
CREATE TEMP TABLE DemoAnunciosCodigos AS
SELECT Empresa, Servicio, min(Recorrido) AS Recorrido
  FROM Servicios WHERE Recorrido IS NOT NULL AND Estado <> 'SE'
 GROUP BY Empresa, Servicio;
CREATE TEMP TABLE DemoAnunciosParadas AS
SELECT c.Empresa, c.Servicio, rp.Orden, p.Descripcion,
       sum(length(p.Descripcion) + 3) OVER (PARTITION BY c.Empresa, c.Servicio ORDER BY rp.Orden DESC) AS Largo
  FROM DemoAnunciosCodigos c
  JOIN RecorridosParadas rp ON rp.Recorrido = c.Recorrido
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Orden > (SELECT min(x.Orden) FROM RecorridosParadas x WHERE x.Recorrido = c.Recorrido);
INSERT INTO ServiciosAnuncios (Empresa, Servicio, Mensaje, LeyendaOrigen, LeyendaDestino, EmpresaId, Usuario, Fecha)
SELECT c.Empresa, c.Servicio,
       (SELECT group_concat(Descripcion, ' / ') FROM (SELECT Descripcion FROM DemoAnunciosParadas p
                                                       WHERE p.Empresa = c.Empresa AND p.Servicio = c.Servicio AND p.Largo <= 103
                                                       ORDER BY p.Orden)),
       CASE WHEN c.Empresa = 'ZOL' THEN substr(coalesce(po.Localidad, ''), 1, 20) ELSE '' END,
       CASE WHEN c.Empresa = 'ZOL' THEN substr(coalesce(pd.Localidad, ''), 1, 20) ELSE '' END,
       (SELECT e.rowid FROM Empresas e WHERE e.Empresa = c.Empresa),
       'SUPERV', datetime(getdate(), 'start of day', '-20 days', '+10 hours')
  FROM DemoAnunciosCodigos c
  LEFT JOIN Paradas po ON po.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = c.Recorrido ORDER BY rp.Orden LIMIT 1)
  LEFT JOIN Paradas pd ON pd.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = c.Recorrido ORDER BY rp.Orden DESC LIMIT 1)
 WHERE CAST(substr(c.Servicio, 4, 1) AS INT) % 5 <> 4;
DROP TABLE DemoAnunciosParadas;
DROP TABLE DemoAnunciosCodigos;

-- Comments of the boarding stops of the most journeys.
INSERT INTO ParadasComentarios (Empresa, Parada, Comentario, Usuario, Fecha)
SELECT e.Empresa, p.Parada,
       CASE p.Parada % 4
         WHEN 0 THEN 'Presentarse en la plataforma 20 minutos antes de la salida'
         WHEN 1 THEN 'Embarque por la dársena indicada en el monitor de la terminal'
         WHEN 2 THEN 'Equipaje en bodega hasta 15 kg por pasajero'
         ELSE 'Ascenso frente a la estación de servicio' END,
       'SUPERV', datetime(getdate(), 'start of day', '-12 days', '+' || (p.Parada % 300) || ' minutes')
  FROM (SELECT 'ZOL' AS Empresa UNION ALL SELECT 'RPA') e
  JOIN Paradas p ON p.Parada IN (SELECT rp.Parada FROM RecorridosParadas rp JOIN RecorridosEmpresas re ON re.Recorrido = rp.Recorrido
                                  WHERE re.Empresa = e.Empresa GROUP BY rp.Parada HAVING count(*) >= 2)
 WHERE p.Parada % 3 <> 2;

-- Comments on all tickets: the coming fortnight, a holiday weekend, and one removed.
INSERT INTO BoletosComentarios (Empresa, Desde, Hasta, Comentario, Anulado, AltaUsuario, AltaFecha, BajaUsuario, BajaFecha) VALUES
    ('ZOL', datetime(getdate(), 'start of day'), datetime(getdate(), 'start of day', '+14 days', '+23 hours', '+59 minutes'),
     'Viaje con su DNI: se controla en el embarque', 0, 'SUPERV', datetime(getdate(), '-3 days'), '', NULL),
    ('ZOL', datetime(getdate(), 'start of day', '+30 days'), datetime(getdate(), 'start of day', '+33 days', '+23 hours', '+59 minutes'),
     'Fin de semana largo: llegue a la terminal con tiempo', 0, 'SUPERV', datetime(getdate(), '-2 days'), '', NULL),
    ('ZOL', datetime(getdate(), 'start of day', '-20 days'), datetime(getdate(), 'start of day', '-10 days', '+23 hours', '+59 minutes'),
     'Obras en la terminal de Retiro: embarque por la calle lateral', 1, 'SUPERV', datetime(getdate(), '-25 days'),
     'DESPACH', datetime(getdate(), '-9 days')),
    ('RPA', datetime(getdate(), 'start of day'), datetime(getdate(), 'start of day', '+6 days', '+23 hours', '+59 minutes'),
     'Temporada de verano: refuerzos a la costa todos los días', 0, 'SUPERV', datetime(getdate(), '-1 days'), '', NULL);

-- Stop comments by carrier: ZOL's services carried by ZOL and by RPA.
INSERT INTO ParadasTranspComentarios (Empresa, EmpTransp, Parada, Comentario, UsuarioAlta, FechaAlta)
SELECT 'ZOL', t.EmpTransp, rp.Parada,
       CASE WHEN rp.Parada % 2 = 0 THEN 'Parada del transportista ' || t.EmpTransp || ': ascenso por la plataforma central'
            ELSE 'Consulte el horario en la boletería de ' || t.EmpTransp END,
       'SUPERV', datetime(getdate(), 'start of day', '-8 days', '+11 hours')
  FROM (SELECT 'ZOL' AS EmpTransp UNION ALL SELECT 'RPA') t
  JOIN (SELECT DISTINCT rp.Parada FROM RecorridosParadas rp JOIN RecorridosEmpresas re ON re.Recorrido = rp.Recorrido
         WHERE re.Empresa IN ('ZOL', 'RPA')) rp
 WHERE rp.Parada IN (SELECT rp2.Parada FROM RecorridosParadas rp2 JOIN RecorridosEmpresas re2 ON re2.Recorrido = rp2.Recorrido
                      WHERE re2.Empresa = t.EmpTransp)
   AND rp.Parada % 4 = 1;

-- ZOL's legal conditions.
INSERT INTO BoletosCondicionesLegales (Empresa, Texto, AltaUsuario, AltaFecha, ModifUsuario, ModifFecha) VALUES
    ('ZOL',
     'CONDICIONES GENERALES DEL TRANSPORTE' || char(10) ||
     '1. El pasaje es personal e intransferible. El pasajero debe presentar su documento de identidad al embarcar.' || char(10) ||
     '2. El pasajero podrá cambiar la fecha de su viaje hasta 4 horas antes de la salida, sujeto a disponibilidad.' || char(10) ||
     '3. La devolución del pasaje con más de 48 horas de anticipación se reintegra con una retención del 10 %.' || char(10) ||
     '4. Cada pasajero puede llevar en bodega hasta 15 kg de equipaje y un bulto de mano de hasta 5 kg.' || char(10) ||
     '5. La empresa no responde por objetos de valor no declarados al despachar el equipaje.' || char(10) ||
     '6. Los menores de 18 años que viajen solos deben presentar la autorización que exige la normativa vigente.' || char(10) ||
     '7. Los horarios pueden variar por razones de fuerza mayor o de seguridad vial.',
     'SUPERV', datetime(getdate(), 'start of day', '-90 days', '+9 hours'),
     'SUPERV', datetime(getdate(), 'start of day', '-15 days', '+16 hours'));

-- Platform notices requested at Retiro for departures of the coming days:
-- some given, some still pending.
-- Each asked for the day before its departure, or in the last hours when
-- that day is still to come; the request's day is the day it was entered.
INSERT INTO ServiciosNotificacionPedidos (ServicioId, Agencia, Solicitante, NroOrden, FechaPedido, Notificado, AltaUsuario, AltaFecha)
SELECT p.ServicioId, 'RET001',
       CASE p.ServicioId % 3 WHEN 0 THEN 'Jefe de plataforma Gómez' WHEN 1 THEN 'Terminal Retiro - Turno mañana'
                             ELSE 'Inspector Fernández' END,
       printf('OP-%05d', p.ServicioId), date(p.Alta),
       CASE WHEN p.ServicioId % 2 = 0 THEN 1 ELSE 0 END, 'DESPACH', p.Alta
  FROM (SELECT s.ServicioId,
               min(datetime(s.Fecha, '-1 day', '+2 hours'), datetime(getdate(), '-' || (1 + s.ServicioId % 5) || ' hours')) AS Alta
          FROM Servicios s
         WHERE s.Empresa = 'ZOL' AND s.AgenciaTrafico = 'RET001' AND s.Estado = 'AC'
           AND s.Fecha BETWEEN datetime(getdate(), 'start of day', '+1 day') AND datetime(getdate(), 'start of day', '+4 days')
           AND s.ServicioId % 4 = 0) p
 ORDER BY p.ServicioId;
UPDATE Servicios SET Notificado = 1
 WHERE ServicioId IN (SELECT ServicioId FROM ServiciosNotificacionPedidos WHERE Notificado = 1);

-- Who uses legends (BOLE/LEYE), who is offered the announcement of a new
-- service (BOLE/ANUN), who prints stop comments whole (SERV/SCMA).
INSERT INTO ParametrosGeneralesTrafico (Empresa, Categoria, Parametro, Descripcion, IntEsCheck, ValorInt) VALUES
    ('ZOL', 'BOLE', 'LEYE', 'Imprimir leyendas de origen y destino en el boleto', '1', 1),
    ('RPA', 'BOLE', 'LEYE', 'Imprimir leyendas de origen y destino en el boleto', '1', 0),
    ('ZOL', 'BOLE', 'ANUN', 'Revisar el anuncio de los servicios adicionales', '1', 1),
    ('RPA', 'BOLE', 'ANUN', 'Revisar el anuncio de los servicios adicionales', '1', 0),
    ('ZOL', 'SERV', 'SCMA', 'Imprimir el comentario de la parada completo', '1', 0),
    ('RPA', 'SERV', 'SCMA', 'Imprimir el comentario de la parada completo', '1', 1);

-- Who added the lines; one line out of use.
UPDATE Lineas SET AltaUsuario = 'SUPERV', AltaFecha = datetime(getdate(), 'start of day', '-200 days');
INSERT INTO Lineas (Empresa, Linea, Descripcion, Anulada, AltaUsuario, AltaFecha, ModifUsuario, ModifFecha) VALUES
    ('ZOL', 'L090', 'Buenos Aires - Posadas', 1, 'SUPERV', datetime(getdate(), 'start of day', '-400 days'),
     'SUPERV', datetime(getdate(), 'start of day', '-60 days'));
