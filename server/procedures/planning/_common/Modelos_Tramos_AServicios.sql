-- The closed sections of their models on dated services (each section
-- between two stops of the service's journey, the first before the second).
-- Reads @UltimoAnterior: the services after it; and @TramosModelo: when it
-- is not NULL, only the services of that model of @TramosEmpresa leaving
-- from @TramosDesde on that are not deleted. Sets nothing.
INSERT OR IGNORE INTO ServiciosTramosInhabilitados (ServicioId, Origen, Destino, Grupo, TiempoCantidad, TiempoTipo)
SELECT s.ServicioId, i.Origen, i.Destino, i.Grupo, i.TiempoCantidad, i.TiempoTipo
  FROM Servicios s
  JOIN ModelosParadasInhabilitadas i ON i.Empresa = s.Empresa AND i.Modelo = s.Servicio
 WHERE s.ServicioId > @UltimoAnterior
   AND (@TramosModelo IS NULL
        OR (s.Empresa = @TramosEmpresa AND s.Servicio = @TramosModelo AND s.Fecha >= @TramosDesde AND s.Estado <> 'SE'))
   AND EXISTS (SELECT 1 FROM RecorridosParadas o JOIN RecorridosParadas d ON d.Recorrido = o.Recorrido
                WHERE o.Recorrido = s.Recorrido AND o.Parada = i.Origen AND d.Parada = i.Destino AND o.Orden < d.Orden);
