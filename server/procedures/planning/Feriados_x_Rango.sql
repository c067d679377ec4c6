-- Feriados_x_Rango(@Desde, @Hasta)
-- The holidays from one date to another, both included.
SELECT Fecha, Descripcion
  FROM Feriados
 WHERE Fecha BETWEEN date(fecha(@Desde)) AND date(fecha(@Hasta))
 ORDER BY Fecha;
