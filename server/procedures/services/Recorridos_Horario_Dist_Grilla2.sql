-- Recorridos_Horario_Dist_Grilla2(@Empresa, @Recorrido, @Hora, @Fecha)
-- The timetable of a journey for a service leaving at that date
-- ('yyyy-mm-dd') and time ('hh:nn'): per stop, in order, its time and date,
-- kilometres from the stop before and minutes of wait.
SELECT datetime(trim(@Fecha) || ' ' || trim(@Hora) || ':00') AS "@Salida";
SELECT strftime('%H:%M', datetime(@Salida, '+' || h.MinutosSalida || ' minutes')) AS "Hora::varchar(5)",
       strftime('%d/%m/%Y', datetime(@Salida, '+' || h.MinutosSalida || ' minutes')) AS "Fecha::varchar(10)",
       h.Kms - coalesce(lag(h.Kms) OVER (ORDER BY h.Orden), h.Kms) AS "DV03_Distancia::int",
       h.MinutosSalida - h.MinutosLlegada AS "Espera::int"
  FROM RecorridosHorarios h
 WHERE h.Recorrido = CAST(trim(@Recorrido) AS INT)
 ORDER BY h.Orden;
