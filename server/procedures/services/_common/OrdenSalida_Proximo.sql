-- Reads @E, @Id (the dated service) and @Cabecera (the origin head office's
-- stop code). Sets @Proximo: the departure order number the server gives
-- next at that head office on the service's day (one above the highest
-- given there that day to another service, 1 when none).
SELECT coalesce((SELECT max(o.NroOrdenSalida) FROM Servicios o
                  WHERE o.Empresa = @E AND o.ServicioId <> @Id AND o.Estado <> 'SE' AND o.NroOrdenSalida IS NOT NULL
                    AND date(o.Fecha) = (SELECT date(Fecha) FROM Servicios WHERE ServicioId = @Id)
                    AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = o.Recorrido
                          ORDER BY rp.Orden LIMIT 1) = @Cabecera), 0) + 1 AS "@Proximo";
