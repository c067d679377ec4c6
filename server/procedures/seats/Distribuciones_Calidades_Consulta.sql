-- Distribuciones_Calidades_Consulta(@Empresa, @Distribucion)
-- The seat map, then its seat qualities (code, description, colour).
SELECT d.Distribucion, d.Descripcion, COUNT(dc.Calidad) AS CantidadCalidades
  FROM Distribuciones d
  LEFT JOIN DistribucionesCalidades dc ON dc.Empresa = d.Empresa AND dc.Distribucion = d.Distribucion
 WHERE d.Empresa = @Empresa AND d.Distribucion = @Distribucion
 GROUP BY d.Distribucion, d.Descripcion;
SELECT dc.Orden AS HD_Orden, c.Calidad, c.Descripcion, c.Color AS HD_Color
  FROM DistribucionesCalidades dc
  JOIN Calidades c ON c.Calidad = dc.Calidad
 WHERE dc.Empresa = @Empresa AND dc.Distribucion = @Distribucion
 ORDER BY dc.Orden;
