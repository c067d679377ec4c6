-- The time that stages @Desde to @Hasta of service @Id take, as @Sal to
-- @Lle; the whole service when no stage range is given (@Desde NULL) or the
-- range names no stage of it.
SELECT coalesce((SELECT min(h.Salida) FROM ServiciosTramosHorarios h
                  WHERE h.ServicioId = @Id AND h.Orden BETWEEN @Desde AND @Hasta), s.Fecha) AS "@Sal",
       coalesce((SELECT max(h.Llegada) FROM ServiciosTramosHorarios h
                  WHERE h.ServicioId = @Id AND h.Orden BETWEEN @Desde AND @Hasta), s.Llegada, s.Fecha) AS "@Lle"
  FROM Servicios s WHERE s.ServicioId = @Id;
