-- Embarcados_Abonos_Servicio_Confirmar(@Empresa, @Servicio, @FechaServicio, @Origen, @FechaPartida, @Destino, @Usuario, @Conexion)
-- Records the session's batch of pass coupons as used on service @Servicio
-- leaving @FechaServicio (of company @Empresa, or the one service of that
-- code and departure), each over its pass's stretch, departing from the
-- section @Origen-@Destino at @FechaPartida. Answers one row, Error (0 done)
-- and MensajeError; the first fault found refuses the whole batch (nothing
-- is written), and the boarded list of the same save is then not applied
-- either.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/AbonosItemsTmp.sql;
@include passengers/_common/EmbarcadosLotesTmp.sql;
SELECT coalesce((SELECT s.ServicioId FROM Servicios s
                  WHERE s.Empresa = codigo(@Empresa) AND s.Servicio = trim(coalesce(@Servicio, ''))
                    AND s.Fecha = fecha(@FechaServicio)),
                (SELECT min(s.ServicioId) FROM Servicios s
                  WHERE s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@FechaServicio)
                 HAVING count(*) = 1)) AS "@ServicioId";
SELECT Codigo AS "@Falla", Texto AS "@Texto" FROM (
    SELECT 1 AS Codigo, 'No se registraron los cupones de abonos: la venta a bordo fue rechazada' AS Texto
     WHERE EXISTS (SELECT 1 FROM EmbarcadosLotesTmp WHERE Lote = 'V')
    UNION ALL
    SELECT 1, 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS Texto
     WHERE @ServicioId IS NULL AND EXISTS (SELECT 1 FROM AbonosItemsTmp)
    UNION ALL
    SELECT 2, 'El abono ' || i.Abono || ' no existe'
      FROM AbonosItemsTmp i WHERE NOT EXISTS (SELECT 1 FROM Abonos a WHERE a.Empresa = i.Empresa AND a.Abono = i.Abono)
    UNION ALL
    SELECT 3, 'El abono ' || i.Abono || ' está suspendido'
      FROM AbonosItemsTmp i JOIN Abonos a ON a.Empresa = i.Empresa AND a.Abono = i.Abono WHERE a.Estado = 'S'
    UNION ALL
    SELECT 4, 'El abono ' || i.Abono || ' no tiene el cupón ' || i.Cupon
      FROM AbonosItemsTmp i JOIN Abonos a ON a.Empresa = i.Empresa AND a.Abono = i.Abono
     WHERE i.Cupon < 1 OR i.Cupon > a.Cupones
    UNION ALL
    SELECT 5, 'El cupón ' || i.Cupon || ' del abono ' || i.Abono || ' ya fue utilizado en el servicio ' || trim(s.Servicio)
              || ' del ' || strftime('%d/%m/%Y %H:%M', s.Fecha)
      FROM AbonosItemsTmp i
      JOIN AbonosItems u ON u.Empresa = i.Empresa AND u.Abono = i.Abono AND u.Cupon = i.Cupon
      JOIN Servicios s ON s.ServicioId = u.ServicioId
     WHERE u.ServicioId IS NOT @ServicioId
    UNION ALL
    SELECT 6, 'El cupón ' || i.Cupon || ' del abono ' || i.Abono || ' está cargado dos veces'
      FROM AbonosItemsTmp i
     WHERE EXISTS (SELECT 1 FROM AbonosItemsTmp o WHERE o.Renglon < i.Renglon AND o.Empresa = i.Empresa
                                                  AND o.Abono = i.Abono AND o.Cupon = i.Cupon)
) ORDER BY Codigo LIMIT 1;
INSERT OR IGNORE INTO EmbarcadosLotesTmp (Lote, Texto) SELECT 'A', @Texto WHERE @Falla IS NOT NULL;
INSERT OR REPLACE INTO AbonosItems (Empresa, Abono, Cupon, ServicioId, Butaca, Calidad, Origen, Destino, FechaPartida,
                                    Agencia, AgenciaTerminal, Usuario, Fecha)
SELECT i.Empresa, i.Abono, i.Cupon, @ServicioId, i.Butaca, coalesce(nullif(i.Calidad, ''), a.Calidad), a.Origen,
       a.Destino, fecha(@FechaPartida), i.Agencia, i.AgenciaTerminal, @UsuarioSesion, getdate()
  FROM AbonosItemsTmp i JOIN Abonos a ON a.Empresa = i.Empresa AND a.Abono = i.Abono
 WHERE @Falla IS NULL;
DELETE FROM AbonosItemsTmp WHERE @Falla IS NULL;
-- One answer set, the fault's or the success's.
SELECT coalesce(@Falla, 0) AS "Error::int", coalesce(@Texto, '') AS "MensajeError::varchar(200)";
SELECT @Falla AS "@return" WHERE @Falla IS NOT NULL;
