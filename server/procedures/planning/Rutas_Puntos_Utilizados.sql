-- Rutas_Puntos_Utilizados(@Empresa, @Ruta)
-- The stops of a route that journeys run on it use (their codes).
SELECT codigo(@Empresa) AS "@E";
SELECT DISTINCT printf('%03d', rp.Parada) AS "Parada::char(3)"
  FROM RecorridosDatos d
  JOIN RecorridosParadas rp ON rp.Recorrido = d.Recorrido
 WHERE d.Empresa = @E AND d.Ruta = trim(coalesce(@Ruta, ''))
 ORDER BY 1;
