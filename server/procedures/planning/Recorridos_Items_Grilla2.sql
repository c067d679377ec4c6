-- Recorridos_Items_Grilla2(@Empresa, @Recorrido)
-- The points of a journey: stop code, minutes from the point before, wait.
SELECT codigo(@Recorrido) AS "@C";
SELECT printf('%03d', Parada) AS "Loc::char(3)", Tiempo AS "Tiempo::int", TiempoEspera AS "TiempoEspera::int"
  FROM RecorridosPuntos
 WHERE @C <> '' AND Recorrido = CAST(@C AS INT)
 ORDER BY Orden;
