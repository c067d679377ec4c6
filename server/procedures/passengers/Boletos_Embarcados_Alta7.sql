-- Boletos_Embarcados_Alta7(@Empresa, @Servicio, @Fecha, @Usuario)
-- Makes the session's batch the boarded list of the service and releases
-- the seat a ticket sold for another service held there when its row asks
-- for it. Answers a row, Error (0 done) and Mensaje; when done, who changed
-- the list last and the tickets and coupons whose boarded amount differs
-- from the amount accounted for ("Boleto ", Abono, Cupon, Embarcado,
-- Rendido, Diferencia). A fault undoes the whole save (the sale on
-- boarding and the pass coupons sent with it too), and so does a batch of
-- the same save that was refused, the fault naming the batch's reason.
-- Only a user who may load the boarded tickets saves them.
@include shell/_common/Usuario_Sesion.sql;
@include passengers/_common/BoletosEmbarcadosTmp.sql;
@include passengers/_common/EmbarcadosLotesTmp.sql;
@include passengers/_common/Embarcados_Servicio.sql;
SELECT 'Embarcados' AS "@Derecho";
@include seats/_common/Usuario_Derecho.sql;
SELECT 'No tiene permiso para cargar embarcados' AS "@raiserror" WHERE @Permitido = 0;
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror"
 WHERE @ServicioId IS NULL;
SELECT 'El Servicio esta Cerrado para la carga de Embarcados' AS "@raiserror"
 WHERE upper(@EmbarqueServicio) = 'C';
SELECT 'No se grabaron los embarcados: ' ||
       coalesce((SELECT lower(substr(trim(Texto), 1, 1)) || substr(trim(Texto), 2) FROM EmbarcadosLotesTmp
                   WHERE trim(coalesce(Texto, '')) <> '' ORDER BY Lote DESC LIMIT 1),
                CASE WHEN EXISTS (SELECT 1 FROM EmbarcadosLotesTmp WHERE Lote = 'V') THEN 'la venta a bordo fue rechazada'
                     ELSE 'los cupones de abonos fueron rechazados' END) AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM EmbarcadosLotesTmp);
SELECT 'Falta el número de boleto o de abono y cupón de una fila' AS "@raiserror"
 WHERE EXISTS (SELECT 1 FROM BoletosEmbarcadosTmp
                WHERE (EsAbono = 0 AND coalesce(Boleto, 0) <= 0) OR (EsAbono = 1 AND (Abono IS NULL OR Cupon IS NULL)));
SELECT 'El boleto ' || t.Boleto || ' está cargado dos veces' AS "@raiserror"
  FROM BoletosEmbarcadosTmp t
 WHERE t.EsAbono = 0 AND EXISTS (SELECT 1 FROM BoletosEmbarcadosTmp o WHERE o.Renglon < t.Renglon AND o.EsAbono = 0
                                                                       AND o.Empresa = t.Empresa AND o.Boleto = t.Boleto)
 LIMIT 1;
-- Seats released: the original seat of a ticket sold for another service, over its stretch there.
@include passengers/_common/EmbarcadosLiberadasTmp.sql;
DELETE FROM EmbarcadosLiberadasTmp;
INSERT INTO EmbarcadosLiberadasTmp (ServicioId, Butaca, Desde, Hasta, Empresa, Boleto)
SELECT b.ServicioId, b.Butaca,
       (SELECT min(rp.Orden) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = b.Origen),
       (SELECT max(rp.Orden) FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido AND rp.Parada = b.Destino),
       b.Empresa, b.Boleto
  FROM BoletosEmbarcadosTmp t
  JOIN Boletos b ON b.Empresa = t.Empresa AND b.Boleto = t.Boleto
  JOIN Servicios s ON s.ServicioId = b.ServicioId
 WHERE t.EsAbono = 0 AND t.LiberaButaca = 1 AND b.ServicioId <> @ServicioId AND b.Butaca > 0 AND b.ButacaLiberada = 0;
DELETE FROM ServiciosButacasTramos
 WHERE EXISTS (SELECT 1 FROM EmbarcadosLiberadasTmp l
                WHERE l.ServicioId = ServiciosButacasTramos.ServicioId AND l.Butaca = ServiciosButacasTramos.Butaca
                  AND ServiciosButacasTramos.OrdenDesde < coalesce(l.Hasta, 1000000)
                  AND coalesce(l.Desde, 0) < ServiciosButacasTramos.OrdenHasta);
UPDATE Boletos SET ButacaLiberada = 1
 WHERE EXISTS (SELECT 1 FROM EmbarcadosLiberadasTmp l WHERE l.Empresa = Boletos.Empresa AND l.Boleto = Boletos.Boleto);
UPDATE Servicios
   SET Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V')
 WHERE ServicioId IN (SELECT ServicioId FROM EmbarcadosLiberadasTmp);
DELETE FROM BoletosEmbarcados WHERE ServicioId = @ServicioId;
INSERT INTO BoletosEmbarcados (ServicioId, Empresa, Boleto, Agencia, Origen, Destino, Importe, Butaca, FechaVenta,
                               FechaServicio, Anulado, Devuelto, LiberaButaca, Ingresado, Inexistente, Calidad,
                               EmpresaEmisoraExt, EsAbierto, Abono, Cupon, EsAbono, AbonoEstado, FechaAlta, UsuarioAlta)
SELECT @ServicioId, t.Empresa, CASE WHEN t.EsAbono = 1 THEN NULL ELSE t.Boleto END, t.Agencia, t.Origen, t.Destino,
       t.Importe, t.Butaca, t.FechaVenta, t.FechaServicio, t.Anulado, t.Devuelto, t.LiberaButaca, t.Ingresado,
       t.Inexistente, t.Calidad, t.EmisoraExt, t.EsAbierto, CASE WHEN t.EsAbono = 1 THEN t.Abono END,
       CASE WHEN t.EsAbono = 1 THEN t.Cupon END, t.EsAbono, t.AbonoEstado, getdate(), @UsuarioSesion
  FROM BoletosEmbarcadosTmp t ORDER BY t.Renglon;
INSERT OR REPLACE INTO ServiciosEmbarcados (ServicioId, UsuarioAlta, FechaAlta)
VALUES (@ServicioId, @UsuarioSesion, getdate());
DELETE FROM BoletosEmbarcadosTmp;
SELECT 0 AS Error, '' AS Mensaje;
SELECT UsuarioAlta AS "Usuario Alta", strftime('%d/%m/%Y %H:%M', FechaAlta) AS "Fecha Alta"
  FROM ServiciosEmbarcados WHERE ServicioId = @ServicioId;
@include passengers/_common/Embarcados_Diferencias.sql;
