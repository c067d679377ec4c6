-- ca_Gri_Hor(@Empresa, @Camino, @Hora)
-- The timetable of a journey (its code in @Camino) for a departure at
-- @Hora ("hh:nn"): each stop with the times the coach arrives and leaves
-- and the kilometres run.
SELECT p.Descripcion AS "Parada::varchar(50)",
       CASE WHEN rp.Orden = 1 THEN ''
            ELSE coalesce(strftime('%H:%M', time(@Hora, '+' || h.MinutosLlegada || ' minutes')), '') END
           AS "Llega::varchar(5)",
       coalesce(strftime('%H:%M', time(@Hora, '+' || h.MinutosSalida || ' minutes')), '') AS "Sale::varchar(5)",
       h.Kms AS "Km::int"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
  JOIN RecorridosHorarios h ON h.Recorrido = rp.Recorrido AND h.Orden = rp.Orden
 WHERE rp.Recorrido = CAST(trim(coalesce(@Camino, '')) AS INT)
 ORDER BY rp.Orden;
