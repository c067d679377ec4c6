-- Distribuciones_Calidades_Consulta(@Empresa, @Distribucion)
-- The seat map (with its comment), then its seat classes in their order
-- (order, code, description, colour). Without a map code: every seat class,
-- for a map being drawn.
SELECT d.Distribucion, d.Descripcion, d.Comentario, COUNT(dc.Calidad) AS CantidadCalidades
  FROM Distribuciones d
  LEFT JOIN DistribucionesCalidades dc ON dc.Empresa = d.Empresa AND dc.Distribucion = d.Distribucion
 WHERE d.Empresa = @Empresa AND d.Distribucion = @Distribucion
 GROUP BY d.Distribucion, d.Descripcion, d.Comentario;
SELECT Orden AS HD_Orden, Calidad, Descripcion, Color AS HD_Color
  FROM (SELECT dc.Orden, c.Calidad, c.Descripcion, c.Color
          FROM DistribucionesCalidades dc
          JOIN Calidades c ON c.Calidad = dc.Calidad
         WHERE trim(coalesce(@Distribucion, '')) <> '' AND dc.Empresa = @Empresa AND dc.Distribucion = @Distribucion
        UNION ALL
        SELECT ROW_NUMBER() OVER (ORDER BY c.Descripcion), c.Calidad, c.Descripcion, c.Color
          FROM Calidades c
         WHERE trim(coalesce(@Distribucion, '')) = '')
 ORDER BY Orden;
