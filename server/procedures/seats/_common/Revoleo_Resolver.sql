-- The rows of ServiciosRevoleoTmp resolved into PasajerosMovidos: the passenger each
-- names (by the service it was loaded from, kind, number and item), the
-- service it goes to, its seat and stops there with their orders on that
-- service's journey, its boarding time at the new origin, and the seat map
-- its seat must stand on: @MapaEmpresa and @MapaDistribucion when given
-- (the reseating's new map), else the service's own. Reads and sets no
-- variable.
CREATE TEMP TABLE IF NOT EXISTS PasajerosMovidos (
    Fila INTEGER PRIMARY KEY, PasajeroId INT, Numero TEXT, ServicioCarga INT, ServicioId INT, Butaca INT,
    ParadaOrigen INT, ParadaDestino INT, OrdenDesde INT, OrdenHasta INT, Embarque DATETIME,
    MapaEmpresa TEXT, MapaDistribucion INT);
DELETE FROM PasajerosMovidos;
INSERT INTO PasajerosMovidos (Fila, Numero, ServicioCarga, ServicioId, Butaca, ParadaOrigen, ParadaDestino)
SELECT r.rowid, r.Numero,
       (SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = r.EmpresaCarga AND s.Servicio = r.CodigoServicioCarga
           AND s.Fecha = r.FechaServicioCarga),
       (SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = r.Empresa AND s.Servicio = r.CodigoServicio
           AND s.Fecha = r.FechaServicio),
       r.Butaca, CAST(r.Origen AS INT), CAST(r.Destino AS INT)
  FROM ServiciosRevoleoTmp r;
UPDATE PasajerosMovidos
   SET PasajeroId = (SELECT p.PasajeroId FROM ServiciosPasajeros p JOIN ServiciosRevoleoTmp r ON r.rowid = PasajerosMovidos.Fila
                      WHERE p.ServicioId = PasajerosMovidos.ServicioCarga AND p.Tipo = r.Tipo AND p.Numero = r.Numero
                        AND p.Item = r.Item),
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
