-- Rutas_Grilla(@Empresa)
-- The routes of a company: code, ends, total distance, outbound flag,
-- comment and how many journeys run on it.
SELECT codigo(@Empresa) AS "@E";
SELECT r.Ruta AS "Ruta::char(2)",
       coalesce((SELECT p.Descripcion FROM RutasItems i JOIN Paradas p ON p.Parada = i.Parada
                  WHERE i.Empresa = r.Empresa AND i.Ruta = r.Ruta ORDER BY i.Orden LIMIT 1), '') AS "Origen::varchar(50)",
       coalesce((SELECT p.Descripcion FROM RutasItems i JOIN Paradas p ON p.Parada = i.Parada
                  WHERE i.Empresa = r.Empresa AND i.Ruta = r.Ruta ORDER BY i.Orden DESC LIMIT 1), '') AS "Destino::varchar(50)",
       r.Distancia AS "DV_03Distancia::decimal(12,3)",
       CASE WHEN r.Ida = 1 THEN 1 ELSE 0 END AS "Ida::int",
       r.Comentario AS "Comentario",
       (SELECT count(*) FROM RecorridosDatos d WHERE d.Empresa = r.Empresa AND d.Ruta = r.Ruta) AS "Utilizada::int"
  FROM RutasEmpresas r
 WHERE r.Empresa = @E
 ORDER BY r.Ruta;
