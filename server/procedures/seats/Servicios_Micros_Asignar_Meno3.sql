-- Servicios_Micros_Asignar_Meno3(@Empresa, @Servicio, @Fecha, @EmpresaMicro, @Chasis, @Distribucion, @Usuario)
-- The per-segment reseating's apply call: the stretches the session's
-- seat-state table of the service records as moved (Butacas_Estados_Tmp_Upd)
-- go to their new seats, with their passengers, and the bus (company combo
-- text and chassis, whose seat map is @Distribucion) is put on the service.
-- Returns 1, doing nothing, when this connection's assignment lock on the
-- service is more than 30 minutes old; 0 when done. A missing service or
-- bus, a map that is not the bus's, a passenger left on a seat the bus's map
-- lacks or two passengers on one seat over a common leg are errors, and
-- nothing is written.
@include services/_common/Sesion_Servidor.sql;
@include seats/_common/ButacasEstadosTmp.sql;
SELECT codigo(@EmpresaMicro) AS "@EmpresaBus";
SELECT ServicioId AS "@ServicioId", Empresa AS "@EmpresaServicio", Estado AS "@EstadoServicio",
       Recorrido AS "@Recorrido", Fecha AS "@FechaServicio"
  FROM Servicios
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Servicio = trim(coalesce(@Servicio, '')) AND Fecha = fecha(@Fecha);
SELECT Interno AS "@Interno", Distribucion AS "@DistribucionBus" FROM Internos
 WHERE Empresa = @EmpresaBus AND Chasis = trim(coalesce(@Chasis, ''));
SELECT 'El servicio ' || trim(coalesce(@Servicio, '')) || ' no existe' AS "@raiserror" WHERE @ServicioId IS NULL;
SELECT 'El servicio ' || trim(@Servicio) || ' está borrado' AS "@raiserror" WHERE @EstadoServicio = 'SE';
SELECT 'La unidad no existe' AS "@raiserror" WHERE @Interno IS NULL;
SELECT 'El plano ' || trim(coalesce(@Distribucion, '')) || ' no es el de la unidad' AS "@raiserror"
 WHERE CAST(trim(coalesce(@Distribucion, '')) AS INTEGER) IS NOT @DistribucionBus;
@include fleet/_common/Bloqueo_Asignacion.sql;

-- The moved stretches of this service, with the stop orders of each passenger.
CREATE TEMP TABLE IF NOT EXISTS MenoMovidos (Tipo CHAR(1), Butaca INT, OrdenDesde INT, OrdenHasta INT, ButacaNueva INT);
DELETE FROM MenoMovidos;
INSERT INTO MenoMovidos
SELECT Tipo, Butaca, OrdenDesde, OrdenHasta, ButacaNueva FROM ButacasEstadosTmp
 WHERE Empresa = @EmpresaServicio AND Servicio = trim(@Servicio) AND Fecha = @FechaServicio AND ButacaNueva IS NOT NULL;
CREATE TEMP TABLE IF NOT EXISTS MenoPasajeros (PasajeroId INT, Tipo CHAR(1), Butaca INT, Desde INT, Hasta INT);
DELETE FROM MenoPasajeros;
INSERT INTO MenoPasajeros
SELECT p.PasajeroId, p.Tipo, p.Butaca,
       (SELECT Orden FROM RecorridosParadas WHERE Recorrido = @Recorrido AND Parada = p.ParadaOrigen),
       (SELECT Orden FROM RecorridosParadas WHERE Recorrido = @Recorrido AND Parada = p.ParadaDestino)
  FROM ServiciosPasajeros p WHERE p.ServicioId = @ServicioId AND p.Butaca > 0;
UPDATE MenoPasajeros
   SET Butaca = (SELECT m.ButacaNueva FROM MenoMovidos m
                  WHERE m.Butaca = MenoPasajeros.Butaca
                    AND ((m.Tipo = 'B' AND MenoPasajeros.Tipo = 'S')
                      OR (m.Tipo = 'V' AND MenoPasajeros.Tipo IN ('B', 'A')
                          AND m.OrdenDesde = MenoPasajeros.Desde AND m.OrdenHasta = MenoPasajeros.Hasta)
                      OR (m.Tipo = 'R' AND MenoPasajeros.Tipo = 'R'
                          AND m.OrdenDesde = MenoPasajeros.Desde AND m.OrdenHasta = MenoPasajeros.Hasta))
                  LIMIT 1)
 WHERE EXISTS (SELECT 1 FROM MenoMovidos m
                WHERE m.Butaca = MenoPasajeros.Butaca
                  AND ((m.Tipo = 'B' AND MenoPasajeros.Tipo = 'S')
                    OR (m.Tipo = 'V' AND MenoPasajeros.Tipo IN ('B', 'A')
                        AND m.OrdenDesde = MenoPasajeros.Desde AND m.OrdenHasta = MenoPasajeros.Hasta)
                    OR (m.Tipo = 'R' AND MenoPasajeros.Tipo = 'R'
                        AND m.OrdenDesde = MenoPasajeros.Desde AND m.OrdenHasta = MenoPasajeros.Hasta)));

-- Every passenger on a seat of the bus's map, none sharing a leg of one.
SELECT 'La butaca ' || Butaca || ' no existe en el plano de la unidad' AS "@raiserror"
  FROM MenoPasajeros p
 WHERE NOT EXISTS (SELECT 1 FROM DistribucionesButacas d
                    WHERE d.Empresa = @EmpresaBus AND d.Distribucion = @DistribucionBus
                      AND trim(d.Texto) = CAST(p.Butaca AS TEXT))
 ORDER BY Butaca LIMIT 1;
SELECT 'La butaca ' || a.Butaca || ' quedaría ocupada por dos pasajeros en un mismo tramo' AS "@raiserror"
  FROM MenoPasajeros a JOIN MenoPasajeros b ON b.Butaca = a.Butaca AND b.PasajeroId > a.PasajeroId
 WHERE a.Tipo <> 'S' AND b.Tipo <> 'S' AND a.Desde < b.Hasta AND b.Desde < a.Hasta
 ORDER BY a.Butaca LIMIT 1;

UPDATE ServiciosPasajeros SET Butaca = (SELECT m.Butaca FROM MenoPasajeros m WHERE m.PasajeroId = ServiciosPasajeros.PasajeroId)
 WHERE ServicioId = @ServicioId AND PasajeroId IN (SELECT PasajeroId FROM MenoPasajeros);
UPDATE ServiciosButacasTramos
   SET Butaca = (SELECT m.ButacaNueva FROM MenoMovidos m
                  WHERE m.Butaca = ServiciosButacasTramos.Butaca AND m.Tipo = ServiciosButacasTramos.Estado
                    AND m.OrdenDesde = ServiciosButacasTramos.OrdenDesde AND m.OrdenHasta = ServiciosButacasTramos.OrdenHasta)
 WHERE ServicioId = @ServicioId
   AND EXISTS (SELECT 1 FROM MenoMovidos m
                WHERE m.Butaca = ServiciosButacasTramos.Butaca AND m.Tipo = ServiciosButacasTramos.Estado
                  AND m.OrdenDesde = ServiciosButacasTramos.OrdenDesde AND m.OrdenHasta = ServiciosButacasTramos.OrdenHasta);
-- A stock seat's agency goes with it.
INSERT OR IGNORE INTO ServiciosButacas (ServicioId, Butaca)
SELECT @ServicioId, ButacaNueva FROM MenoMovidos WHERE Tipo = 'B';
CREATE TEMP TABLE IF NOT EXISTS MenoStock (Butaca INT, ButacaNueva INT, Agencia CHAR(6));
DELETE FROM MenoStock;
INSERT INTO MenoStock
SELECT m.Butaca, m.ButacaNueva, s.AgenciaStock FROM MenoMovidos m
  JOIN ServiciosButacas s ON s.ServicioId = @ServicioId AND s.Butaca = m.Butaca
 WHERE m.Tipo = 'B';
UPDATE ServiciosButacas SET AgenciaStock = NULL
 WHERE ServicioId = @ServicioId AND Butaca IN (SELECT Butaca FROM MenoStock);
UPDATE ServiciosButacas SET AgenciaStock = (SELECT Agencia FROM MenoStock WHERE ButacaNueva = ServiciosButacas.Butaca)
 WHERE ServicioId = @ServicioId AND Butaca IN (SELECT ButacaNueva FROM MenoStock);
@include fleet/_common/Unidad_Poner.sql;
SELECT 0 AS "@return";
