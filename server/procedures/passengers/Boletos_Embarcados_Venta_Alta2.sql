-- Boletos_Embarcados_Venta_Alta2(@Empresa, @AgenciaTerminal, @Usuario)
-- Sells the session's batch of tickets on boarding: a ticket issued to be
-- paid on boarding becomes sold at the amount it was issued with (the
-- boarded list keeps what was charged, and the differences show any gap), a
-- number the sales data lacks becomes a sold ticket at the amount charged;
-- each with its seat held over its stretch. No ticket is sold for nothing. Answers one row, Error
-- (0 done) and MensajeError; the first fault found refuses the whole batch
-- (nothing is written), and the boarded list of the same save is then not
-- applied either.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/EmbarcadosVentaTmp.sql;
@include passengers/_common/EmbarcadosLotesTmp.sql;
-- Only a user who may load the boarded tickets sells on boarding: that
-- refusal comes first.
SELECT 'Embarcados' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT Codigo AS "@Falla", Texto AS "@Texto" FROM (
    SELECT 10 AS Codigo, 'No tiene permiso para cargar embarcados' AS Texto WHERE @Permitido = 0
    UNION ALL
    SELECT 1, 'Falta el número de un boleto a vender' FROM EmbarcadosVentaTmp
     WHERE coalesce(Boleto, 0) <= 0
    UNION ALL
    SELECT 2, 'El servicio ' || v.Servicio || ' del ' || coalesce(strftime('%d/%m/%Y %H:%M', v.FechaServicio), '')
              || ' no existe'
      FROM EmbarcadosVentaTmp v WHERE v.ServicioId IS NULL
    UNION ALL
    SELECT 3, 'El boleto ' || v.Boleto || ' ya está vendido'
      FROM EmbarcadosVentaTmp v JOIN Boletos b ON b.Empresa = v.Empresa AND b.Boleto = v.Boleto WHERE b.Vendido = 1
    UNION ALL
    SELECT 4, 'El boleto ' || v.Boleto || CASE WHEN b.Anulado = 1 THEN ' está anulado' ELSE ' está devuelto' END
      FROM EmbarcadosVentaTmp v JOIN Boletos b ON b.Empresa = v.Empresa AND b.Boleto = v.Boleto
     WHERE b.Anulado = 1 OR b.Devuelto = 1
    UNION ALL
    SELECT 5, 'El boleto ' || v.Boleto || ' está cargado dos veces'
      FROM EmbarcadosVentaTmp v
     WHERE EXISTS (SELECT 1 FROM EmbarcadosVentaTmp o WHERE o.Renglon < v.Renglon AND o.Empresa = v.Empresa
                                                      AND o.Boleto = v.Boleto)
    UNION ALL
    SELECT 6, 'El boleto ' || v.Boleto || ' va de una parada a otra que el servicio no recorre en ese orden'
      FROM EmbarcadosVentaTmp v WHERE v.ServicioId IS NOT NULL AND (v.OrdenOrigen IS NULL OR v.OrdenDestino IS NULL)
    UNION ALL
    SELECT 7, 'La butaca ' || v.Butaca || ' del boleto ' || v.Boleto || ' no existe en el servicio'
      FROM EmbarcadosVentaTmp v JOIN Servicios s ON s.ServicioId = v.ServicioId
     WHERE v.Butaca > 0
       AND NOT EXISTS (SELECT 1 FROM DistribucionesButacas d
                        WHERE d.Empresa = s.Empresa AND d.Distribucion = s.Distribucion AND d.Color = 16777088
                          AND CAST(d.Texto AS INT) = v.Butaca)
    UNION ALL
    SELECT 8, 'La butaca ' || v.Butaca || ' del boleto ' || v.Boleto || ' ya está ocupada en ese tramo'
      FROM EmbarcadosVentaTmp v
     WHERE v.Butaca > 0 AND v.OrdenOrigen IS NOT NULL AND v.OrdenDestino IS NOT NULL
       AND (EXISTS (SELECT 1 FROM ServiciosButacasTramos t
                     WHERE t.ServicioId = v.ServicioId AND t.Butaca = v.Butaca
                       AND t.OrdenDesde < v.OrdenDestino AND v.OrdenOrigen < t.OrdenHasta)
            AND NOT EXISTS (SELECT 1 FROM Boletos b WHERE b.Empresa = v.Empresa AND b.Boleto = v.Boleto
                                                      AND b.ServicioId = v.ServicioId AND b.Butaca = v.Butaca)
            OR EXISTS (SELECT 1 FROM EmbarcadosVentaTmp o
                        WHERE o.Renglon < v.Renglon AND o.ServicioId = v.ServicioId AND o.Butaca = v.Butaca
                          AND o.OrdenOrigen < v.OrdenDestino AND v.OrdenOrigen < o.OrdenDestino))
    UNION ALL
    SELECT 9, 'El boleto ' || v.Boleto || ' no tiene importe para venderse a bordo'
      FROM EmbarcadosVentaTmp v LEFT JOIN Boletos b ON b.Empresa = v.Empresa AND b.Boleto = v.Boleto
     WHERE coalesce(nullif(b.Importe, 0), v.Importe, 0) <= 0
) ORDER BY Codigo = 10 DESC, Codigo LIMIT 1;
INSERT OR IGNORE INTO EmbarcadosLotesTmp (Lote, Texto) SELECT 'V', @Texto WHERE @Falla IS NOT NULL;
-- The writes, only when nothing refused the batch.
-- The seats, over their stretch, unless the ticket's own seat holds them already.
INSERT INTO ServiciosButacasTramos (ServicioId, Butaca, OrdenDesde, OrdenHasta, Estado)
SELECT v.ServicioId, v.Butaca, v.OrdenOrigen, v.OrdenDestino, 'V' FROM EmbarcadosVentaTmp v
 WHERE @Falla IS NULL AND v.Butaca > 0
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = v.ServicioId AND t.Butaca = v.Butaca
                      AND t.OrdenDesde <= v.OrdenOrigen AND v.OrdenDestino <= t.OrdenHasta);
UPDATE Boletos
   SET (Vendido, VentaABordo, ServicioId, Origen, Destino, Butaca, Calidad, Importe, FechaVenta, Agencia,
        AgenciaTerminal, EmpresaEmisoraExt, Usuario) =
       (SELECT 1, 1, v.ServicioId, v.Origen, v.Destino, v.Butaca, v.Calidad, coalesce(nullif(Boletos.Importe, 0), v.Importe),
               coalesce(v.FechaVenta, getdate()), coalesce(nullif(v.Agencia, ''), Boletos.Agencia), v.AgenciaTerminal,
               v.EmisoraExt, @UsuarioSesion
          FROM EmbarcadosVentaTmp v WHERE v.Empresa = Boletos.Empresa AND v.Boleto = Boletos.Boleto)
 WHERE @Falla IS NULL
   AND EXISTS (SELECT 1 FROM EmbarcadosVentaTmp v WHERE v.Empresa = Boletos.Empresa AND v.Boleto = Boletos.Boleto);
INSERT INTO Boletos (Empresa, Boleto, Agencia, ServicioId, Origen, Destino, Butaca, Calidad, Importe, FechaVenta,
                     Vendido, VentaABordo, AgenciaTerminal, EmpresaEmisoraExt, Usuario)
SELECT v.Empresa, v.Boleto, coalesce(v.Agencia, ''), v.ServicioId, v.Origen, v.Destino, v.Butaca, v.Calidad, v.Importe,
       coalesce(v.FechaVenta, getdate()), 1, 1, v.AgenciaTerminal, v.EmisoraExt, @UsuarioSesion
  FROM EmbarcadosVentaTmp v
 WHERE @Falla IS NULL AND NOT EXISTS (SELECT 1 FROM Boletos b WHERE b.Empresa = v.Empresa AND b.Boleto = v.Boleto);
UPDATE Servicios
   SET Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V'),
       Transacciones = Transacciones + (SELECT count(*) FROM EmbarcadosVentaTmp v WHERE v.ServicioId = Servicios.ServicioId)
 WHERE @Falla IS NULL AND ServicioId IN (SELECT ServicioId FROM EmbarcadosVentaTmp);
DELETE FROM EmbarcadosVentaTmp WHERE @Falla IS NULL;
-- One answer set, the fault's or the success's.
SELECT coalesce(@Falla, 0) AS "Error::int", coalesce(@Texto, '') AS "MensajeError::varchar(200)";
SELECT @Falla AS "@return" WHERE @Falla IS NOT NULL;
