-- Servicios_EsInternacional(@Empresa, @Servicio, @Salida)
-- Countries the service's journey goes through.
SELECT COUNT(DISTINCT p.Pais) AS CantPaises
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE s.Empresa = @Empresa AND s.Servicio = @Servicio
   AND date(s.Fecha) = date(fecha(@Salida));
