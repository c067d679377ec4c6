-- Rutas_Reporte2(@Empresa, @Ruta)
-- The routes of a company (a blank route: all of them) with their stops and
-- distances, for the printed list.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Ruta, '')) AS "@R";
SELECT r.Ruta AS "Ruta::char(2)", r.Comentario AS "Comentario::varchar(50)",
       CASE WHEN r.Ida = 1 THEN 'Ida' ELSE 'Vuelta' END AS "Sentido::varchar(6)",
       i.Orden AS "Orden::int", printf('%03d', i.Parada) AS "Codigo::char(3)", coalesce(p.Descripcion, '') AS "Parada::varchar(50)",
       coalesce(p.Provincia, '') AS "Provincia::varchar(50)", i.Distancia AS "Distancia::decimal(12,3)",
       round(sum(i.Distancia) OVER (PARTITION BY r.Ruta ORDER BY i.Orden), 3) AS "Acumulado::decimal(12,3)"
  FROM RutasEmpresas r
  JOIN RutasItems i ON i.Empresa = r.Empresa AND i.Ruta = r.Ruta
  LEFT JOIN Paradas p ON p.Parada = i.Parada
 WHERE r.Empresa = @E AND (@R = '' OR r.Ruta = @R)
 ORDER BY r.Ruta, i.Orden;
