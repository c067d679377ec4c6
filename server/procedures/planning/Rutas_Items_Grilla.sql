-- Rutas_Items_Grilla(@Empresa, @Ruta)
-- The stops of a route in order: the stop (its code, a blank, its name) and
-- its distance from the stop before.
SELECT codigo(@Empresa) AS "@E";
SELECT i.Orden AS "Orden::int",
       printf('%03d', i.Parada) || ' ' || coalesce(p.Descripcion, '') AS "Localidad::varchar(60)",
       i.Distancia AS "DV_03Distancia::decimal(12,3)"
  FROM RutasItems i
  LEFT JOIN Paradas p ON p.Parada = i.Parada
 WHERE i.Empresa = @E AND i.Ruta = trim(coalesce(@Ruta, ''))
 ORDER BY i.Orden;
