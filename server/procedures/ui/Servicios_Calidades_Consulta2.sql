-- Servicios_Calidades_Consulta2(@Empresa, @Servicio, @Fecha)
-- The dated service, then the seat qualities of its seat map (code, description, colour).
SELECT s.Empresa, s.Servicio, s.Fecha, s.Distribucion
  FROM Servicios s
 WHERE s.Empresa = @Empresa AND s.Servicio = @Servicio AND date(s.Fecha) = date(fecha(@Fecha));
SELECT dc.Orden AS HD_Orden, c.Calidad, c.Descripcion, c.Color AS HD_Color
  FROM Servicios s
  JOIN DistribucionesCalidades dc ON dc.Empresa = s.Empresa AND dc.Distribucion = s.Distribucion
  JOIN Calidades c ON c.Calidad = dc.Calidad
 WHERE s.Empresa = @Empresa AND s.Servicio = @Servicio AND date(s.Fecha) = date(fecha(@Fecha))
 ORDER BY dc.Orden;
