-- The rows of RevoleoTmp resolved into PasajerosMovidos: the passenger each
-- names (by the service it was loaded from, kind, number and item), the
-- service it goes to, its seat and stops there with their orders on that
-- service's journey, its boarding time at the new origin, and the seat map
-- its seat must stand on: @MapaEmpresa and @MapaDistribucion when given
-- (the reseating's new map), else the service's own. Reads and sets no
-- variable.
CREATE TEMP TABLE IF NOT EXISTS PasajerosMovidos (
    Fila INTEGER PRIMARY KEY, PasajeroId INT, Numero TEXT, ServicioCarga INT, ServicioId INT, Butaca INT,
    ParadaOrigen INT, ParadaDestino INT, OrdenDesde INT, OrdenHasta INT, Embarque TEXT,
    MapaEmpresa TEXT, MapaDistribucion INT);
DELETE FROM PasajerosMovidos;
INSERT INTO PasajerosMovidos (Fila, Numero, ServicioCarga, ServicioId, Butaca, ParadaOrigen, ParadaDestino)
SELECT r.Fila, trim(coalesce(r.Numero, '')),
       (SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = trim(coalesce(r.EmpresaCarga, ''))
           AND s.Servicio = trim(coalesce(r.ServicioCarga, '')) AND s.Fecha = fecha(nullif(trim(coalesce(r.FechaCarga, '')), ''))),
       (SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = trim(coalesce(r.Empresa, ''))
           AND s.Servicio = trim(coalesce(r.Servicio, '')) AND s.Fecha = fecha(nullif(trim(coalesce(r.Fecha, '')), ''))),
       CAST(trim(coalesce(r.Butaca, '0')) AS INT), CAST(trim(coalesce(r.Origen, '')) AS INT),
       CAST(trim(coalesce(r.Destino, '')) AS INT)
  FROM RevoleoTmp r;
UPDATE PasajerosMovidos
   SET PasajeroId = (SELECT p.PasajeroId FROM ServiciosPasajeros p JOIN RevoleoTmp r ON r.Fila = PasajerosMovidos.Fila
                      WHERE p.ServicioId = PasajerosMovidos.ServicioCarga AND p.Tipo = trim(coalesce(r.Tipo, ''))
                        AND p.Numero = CAST(trim(coalesce(r.Numero, '')) AS INT)
                        AND p.Item = CAST(trim(coalesce(r.Item, '')) AS INT)),
       OrdenDesde = (SELECT min(rp.Orden) FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
                      WHERE s.ServicioId = PasajerosMovidos.ServicioId AND rp.Parada = PasajerosMovidos.ParadaOrigen),
       MapaEmpresa = coalesce(@MapaEmpresa, (SELECT s.Empresa FROM Servicios s WHERE s.ServicioId = PasajerosMovidos.ServicioId)),
       MapaDistribucion = coalesce(@MapaDistribucion,
                                   (SELECT s.Distribucion FROM Servicios s WHERE s.ServicioId = PasajerosMovidos.ServicioId));
UPDATE PasajerosMovidos
   SET OrdenHasta = (SELECT min(rp.Orden) FROM Servicios s JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
                      WHERE s.ServicioId = PasajerosMovidos.ServicioId AND rp.Parada = PasajerosMovidos.ParadaDestino
                        AND rp.Orden > PasajerosMovidos.OrdenDesde),
       Embarque = (SELECT datetime(s.Fecha, '+' || h.MinutosSalida || ' minutes') FROM Servicios s
                     JOIN RecorridosHorarios h ON h.Recorrido = s.Recorrido AND h.Orden = PasajerosMovidos.OrdenDesde
                    WHERE s.ServicioId = PasajerosMovidos.ServicioId);
