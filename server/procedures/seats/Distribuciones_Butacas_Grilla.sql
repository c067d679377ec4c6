-- Distribuciones_Butacas_Grilla(@Empresa, @Distribucion)
-- The cells of a seat map for its printout, deck by deck and row by row.
SELECT Piso, Fila, Columna, Texto
  FROM DistribucionesButacas
 WHERE Empresa = @Empresa AND Distribucion = @Distribucion
 ORDER BY Piso, Fila, Columna;
