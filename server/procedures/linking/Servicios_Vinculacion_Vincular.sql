-- Servicios_Vinculacion_Vincular(@ServiciosVinculacionId, @Empresa, @Servicio1, @Fecha1, @Servicio2, @Fecha2, @Agencia, @Usuario, @Butacas1, @Butacas2)
-- Executes a pre-link: the items of both services that this session's
-- seat-move rows name (ServiciosRevoleoTmp, sent in the same batch) go onto
-- service 2, at the seat and between the stops each row gives; the seats
-- held for the division are released and both services, and the link, turn
-- linked. @Butacas1 and @Butacas2 are the seats each service holds for the
-- other as the dialog showed them: a seat no longer held refuses, since the
-- division changed meanwhile. Refused too when an item of either service is
-- left out of the rows (sold after the load), when a stop is not on service
-- 2's journey, and when two items would share a seat on one stretch.
@include shell/_common/Usuario_Sesion.sql;
@include seats/_common/ServiciosRevoleoTmp.sql;
@include linking/_common/PreVinculoPedido.sql;
SELECT 5 AS "@refuse", 'La división de butacas cambió: la butaca ' || l.Butaca || ' ya no está asignada. Vuelva a abrir la Pre-Vinculación.'
       AS "@message"
  FROM ListasButacasTmp l
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosButacasTipo k WHERE k.ServicioId = CASE WHEN l.Lista = '1A' THEN @S1 ELSE @S2 END
                                                     AND k.Butaca = l.Butaca AND k.TipoStock = 'V')
 LIMIT 1;
DELETE FROM ListasButacasTmp;
-- Every item of both services, with the row that moves it.
CREATE TEMP TABLE IF NOT EXISTS VinculacionItemsTmp (Numero INT PRIMARY KEY, Desde INT, Hasta INT, Butaca INT, Fila INT);
DELETE FROM VinculacionItemsTmp;
SELECT (SELECT Recorrido FROM Servicios WHERE ServicioId = @S2) AS "@Recorrido2";
INSERT INTO VinculacionItemsTmp
SELECT t.rowid,
       (SELECT min(rp.Orden) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido2 AND printf('%03d', rp.Parada) = r.Origen),
       (SELECT max(rp.Orden) FROM RecorridosParadas rp WHERE rp.Recorrido = @Recorrido2 AND printf('%03d', rp.Parada) = r.Destino),
       r.Butaca, r.rowid
  FROM ServiciosButacasTramos t
  LEFT JOIN ServiciosRevoleoTmp r ON r.Numero = t.rowid
 WHERE t.ServicioId IN (@S1, @S2);
SELECT 6 AS "@refuse", 'Se vendieron butacas de los servicios después de cargarlos. Intente nuevamente.' AS "@message"
 WHERE EXISTS (SELECT 1 FROM VinculacionItemsTmp WHERE Fila IS NULL);
SELECT 7 AS "@refuse", 'Hay pasajes a mover que no son de los servicios ' || trim(@Servicio1) || ' y ' || trim(@Servicio2) AS "@message"
 WHERE EXISTS (SELECT 1 FROM ServiciosRevoleoTmp r
                WHERE NOT EXISTS (SELECT 1 FROM ServiciosButacasTramos t
                                   WHERE t.rowid = r.Numero AND t.ServicioId IN (@S1, @S2) AND t.Butaca = r.ButacaOriginal
                                     AND t.ServicioId = (SELECT ServicioId FROM Servicios s WHERE s.Empresa = r.EmpresaCarga
                                                           AND s.Servicio = r.CodigoServicioCarga AND s.Fecha = r.FechaServicioCarga))
                   OR r.Empresa <> @E OR r.CodigoServicio <> trim(@Servicio2) OR r.FechaServicio <> fecha(@Fecha2));
SELECT 8 AS "@refuse", 'Las paradas del pasaje ' || i.Numero || ' no están en el recorrido del servicio ' || trim(@Servicio2)
       AS "@message"
  FROM VinculacionItemsTmp i WHERE i.Desde IS NULL OR i.Hasta IS NULL OR i.Desde >= i.Hasta
 LIMIT 1;
SELECT 9 AS "@refuse", 'La butaca ' || a.Butaca || ' queda ocupada por dos pasajeros' AS "@message"
  FROM VinculacionItemsTmp a JOIN VinculacionItemsTmp b ON b.Butaca = a.Butaca AND b.Numero > a.Numero
                                                      AND b.Desde < a.Hasta AND a.Desde < b.Hasta
 LIMIT 1;
SELECT count(*) AS "@Salen" FROM ServiciosButacasTramos WHERE ServicioId = @S1 AND Estado = 'V';
UPDATE Servicios SET Transacciones = max(0, Transacciones - @Salen) WHERE ServicioId = @S1;
UPDATE Servicios SET Transacciones = Transacciones + @Salen WHERE ServicioId = @S2;
UPDATE ServiciosButacasTramos
   SET ServicioId = @S2,
       Butaca = (SELECT i.Butaca FROM VinculacionItemsTmp i WHERE i.Numero = ServiciosButacasTramos.rowid),
       OrdenDesde = (SELECT i.Desde FROM VinculacionItemsTmp i WHERE i.Numero = ServiciosButacasTramos.rowid),
       OrdenHasta = (SELECT i.Hasta FROM VinculacionItemsTmp i WHERE i.Numero = ServiciosButacasTramos.rowid)
 WHERE rowid IN (SELECT Numero FROM VinculacionItemsTmp);
UPDATE Servicios
   SET Vendidos = (SELECT count(DISTINCT t.Butaca) FROM ServiciosButacasTramos t
                    WHERE t.ServicioId = Servicios.ServicioId AND t.Estado = 'V'),
       VinculacionEstado = 'V'
 WHERE ServicioId IN (@S1, @S2);
@include linking/_common/DivisionTmp.sql;
@include linking/_common/DivisionGuardar.sql;
UPDATE ServiciosVinculaciones SET Tipo = 'V', ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE ServiciosVinculacionId = @Vinculacion;
DELETE FROM VinculacionItemsTmp;
DELETE FROM ServiciosRevoleoTmp;
SELECT 0 AS Error, '' AS Mensaje;
