-- Recorridos_Items_Grilla_Dist2(@Empresa, @Recorrido)
-- The points of a journey: stop code and name, minutes from the point
-- before (the wait included), waiting minutes, kilometres from the point
-- before and from the first.
SELECT codigo(@Recorrido) AS "@C";
SELECT printf('%03d', p.Parada) AS "Loc::char(3)",
       coalesce(s.Descripcion, '') AS "Descripcion::varchar(50)",
       p.Tiempo AS "Tiempo::int",
       p.TiempoEspera AS "Espera::int",
       round(p.Kms, 3) AS "DV_03Kms::decimal(12,3)",
       round(sum(p.Kms) OVER (ORDER BY p.Orden), 3) AS "DV_03Acumulado::decimal(12,3)"
  FROM RecorridosPuntos p
  LEFT JOIN Paradas s ON s.Parada = p.Parada
 WHERE @C <> '' AND p.Recorrido = CAST(@C AS INT)
 ORDER BY p.Orden;
