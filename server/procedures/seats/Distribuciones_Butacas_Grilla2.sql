-- Distribuciones_Butacas_Grilla2(@Empresa, @Distribucion)
-- The cells of a seat map, deck by deck and row by row: for a seat its class
-- and the class's colour (empty for a placed item or a seat without class).
SELECT b.Piso, b.Fila, b.Columna, b.Texto,
       CAST(b.Color AS TEXT) AS "Color::varchar(10)",
       coalesce(CAST(c.Color AS TEXT), '') AS "ColorCalidad::varchar(10)",
       coalesce(b.Calidad, '') AS "Calidad::varchar(3)"
  FROM DistribucionesButacas b
  LEFT JOIN Calidades c ON c.Calidad = b.Calidad
 WHERE b.Empresa = @Empresa AND b.Distribucion = @Distribucion
 ORDER BY b.Piso, b.Fila, b.Columna;
