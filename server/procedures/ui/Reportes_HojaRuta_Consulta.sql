-- Reportes_HojaRuta_Consulta(@Empresa, @Servicio, @Salida)
SELECT date(substr(trim(@Salida), 7, 4) || '-' || substr(trim(@Salida), 4, 2) || '-' || substr(trim(@Salida), 1, 2))
       || ' ' || substr(trim(@Salida), 12, 5) || ':00' AS "@Partida";
SELECT rp.Orden, p.Parada, p.Descripcion, coalesce(p.Localidad, '') AS Localidad,
       coalesce(p.Provincia, '') AS Provincia
  FROM Servicios s
  JOIN RecorridosParadas rp ON rp.Recorrido = s.Recorrido
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE s.Empresa = @Empresa AND s.Servicio = @Servicio AND s.Fecha = @Partida
 ORDER BY rp.Orden;
