-- The cells of seat map @DistribucionTablero of company @EmpresaTablero as
-- the seat-map object reads them; a seat takes the class service
-- @ServicioClases keeps for it (NULL: the map's own classes).
SELECT b.Piso, b.Fila, b.Columna, b.Texto,
       CAST(b.Color AS TEXT) AS "Color::varchar(10)",
       coalesce(CAST(c.Color AS TEXT), '') AS "ColorCalidad::varchar(10)",
       coalesce(k.Calidad, b.Calidad, '') AS "Calidad::varchar(10)"
  FROM DistribucionesButacas b
  LEFT JOIN ServiciosButacasCalidades k
         ON k.ServicioId = @ServicioClases AND trim(b.Texto) <> '' AND trim(b.Texto) NOT GLOB '*[^0-9]*'
        AND k.Butaca = CAST(trim(b.Texto) AS INT)
  LEFT JOIN Calidades c ON c.Calidad = coalesce(k.Calidad, b.Calidad)
 WHERE b.Empresa = @EmpresaTablero AND b.Distribucion = @DistribucionTablero
 ORDER BY b.Piso, b.Fila, b.Columna;
