-- Viajes_Especiales_Contrato_Servicios_Eventos_InsUpd(@Usuario)
-- Applies the session's temporary event rows: each row's event record is
-- made or brought up to date. Closed events, rows of another contract,
-- times that are not hh:nn of one day and texts too long are refused.
-- Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/ViajesEspecialesEventosTmp.sql;
SELECT 'Servicios en Venta' AS "@SubSistemaDerecho", 'Viajes Especiales - Registrar Eventos' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 1 AS "@refuse", 'No posee permisos para registrar eventos de los viajes especiales' AS "@message"
 WHERE NOT @TieneDerecho;
SELECT 2 AS "@refuse", 'El servicio del contrato ' || t.ContratoId || ' no existe' AS "@message"
  FROM ViajesEspecialesEventosTmp t
 WHERE NOT EXISTS (SELECT 1 FROM ViajesEspecialesContratosServicios cs
                    WHERE CAST(cs.ContratoServicioId AS TEXT) = t.ContratoServicioId
                      AND CAST(cs.ContratoId AS TEXT) = t.ContratoId AND cs.ServicioId IS NOT NULL)
 ORDER BY t.Orden LIMIT 1;
SELECT 3 AS "@refuse", 'El evento del Nro Orden ' || t.NroOrden || ' está cerrado y no puede modificarse' AS "@message"
  FROM ViajesEspecialesEventosTmp t
  JOIN ViajesEspecialesContratosServiciosEventos e ON CAST(e.ContratoServicioId AS TEXT) = t.ContratoServicioId
 WHERE e.Estado <> '0'
 ORDER BY t.Orden LIMIT 1;
SELECT 4 AS "@refuse", 'La hora ' || CASE WHEN NOT (t.IdaHoraSale = '' OR (t.IdaHoraSale GLOB '[0-2][0-9]:[0-5][0-9]'
                                                                            AND substr(t.IdaHoraSale, 1, 2) < '24'))
                                          THEN 'de salida ' || t.IdaHoraSale ELSE 'de llegada ' || t.VtaHoraLlega END
           || ' del Nro Orden ' || t.NroOrden || ' no es válida' AS "@message"
  FROM ViajesEspecialesEventosTmp t
 WHERE NOT (t.IdaHoraSale = '' OR (t.IdaHoraSale GLOB '[0-2][0-9]:[0-5][0-9]' AND substr(t.IdaHoraSale, 1, 2) < '24'))
    OR NOT (t.VtaHoraLlega = '' OR (t.VtaHoraLlega GLOB '[0-2][0-9]:[0-5][0-9]' AND substr(t.VtaHoraLlega, 1, 2) < '24'))
 ORDER BY t.Orden LIMIT 1;
SELECT 5 AS "@refuse", 'Los datos del Nro Orden ' || t.NroOrden || ' exceden el largo permitido' AS "@message"
  FROM ViajesEspecialesEventosTmp t
 WHERE length(t.NroOrden) > 10 OR length(t.NroCoche) > 10 OR length(t.Observaciones) > 200 OR length(t.RefTrafico) > 60
 ORDER BY t.Orden LIMIT 1;
INSERT OR IGNORE INTO ViajesEspecialesContratosServiciosEventos (ContratoServicioId)
SELECT CAST(ContratoServicioId AS INT) FROM ViajesEspecialesEventosTmp;
UPDATE ViajesEspecialesContratosServiciosEventos
   SET (NroOrden, IdaHoraSale, VtaHoraLlega, NroCoche, Observaciones, RefTrafico, Eliminado) =
       (SELECT t.NroOrden, t.IdaHoraSale, t.VtaHoraLlega, t.NroCoche, t.Observaciones, t.RefTrafico,
               CASE WHEN t.Eliminado = '1' THEN '1' ELSE '0' END
          FROM ViajesEspecialesEventosTmp t
         WHERE t.ContratoServicioId = CAST(ViajesEspecialesContratosServiciosEventos.ContratoServicioId AS TEXT)
         ORDER BY t.Orden DESC LIMIT 1),
       Usuario = @UsuarioSesion, Modificacion = getdate()
 WHERE CAST(ContratoServicioId AS TEXT) IN (SELECT ContratoServicioId FROM ViajesEspecialesEventosTmp);
DELETE FROM ViajesEspecialesEventosTmp;
SELECT 0 AS Error, '' AS Mensaje;
