-- Servicios_Recorrido_Grilla3(@Empresa, @Servicio, @Salida, @Camino)
-- The journey of a dated service, one row per stop: its name, the times the
-- coach arrives and leaves ("hh:nn"; the last stop leaves at its arrival),
-- the kilometres, the stop's code and how the stop is closed for sale on
-- this service (TipoInhab, 0 when open).
SELECT ServicioId AS "@ServicioId", Fecha AS "@Partida" FROM Servicios
 WHERE Empresa = @Empresa AND Servicio = @Servicio AND Fecha = fecha(@Salida);
SELECT p.Descripcion AS "Descripcion::varchar(50)",
       CASE WHEN rp.Orden = 1 THEN '' ELSE strftime('%H:%M', datetime(@Partida, '+' || h.MinutosLlegada || ' minutes')) END
           AS "Llega::varchar(5)",
       strftime('%H:%M', datetime(@Partida, '+' || h.MinutosSalida || ' minutes')) AS "Sale::varchar(5)",
       h.Kms AS "Km::int",
       printf('%d', p.Parada) AS "Loc::varchar(5)",
       coalesce(i.TipoInhab, 0) AS "HD_TipoInhab::int"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
  JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
  LEFT JOIN ServiciosParadasInhabilitadas i ON i.ServicioId = @ServicioId AND i.Parada = rp.Parada
 WHERE rp.Recorrido = CAST(trim(coalesce(@Camino, '')) AS INT) AND @Partida IS NOT NULL
 ORDER BY rp.Orden;
