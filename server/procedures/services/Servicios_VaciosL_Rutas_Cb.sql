-- Servicios_VaciosL_Rutas_Cb(@Empresa, @Origen, @Destino)
-- The company's routes that pass the origin stop and, after it, the
-- destination stop (stops as codes or combo texts).
SELECT codigo(@Empresa) AS "@E", CAST(codigo(@Origen) AS INT) AS "@O", CAST(codigo(@Destino) AS INT) AS "@D";
SELECT r.Ruta AS "Ruta::char(2)", CASE WHEN r.Comentario = '' THEN 'Ruta ' || r.Ruta ELSE r.Comentario END AS Descripcion
  FROM RutasEmpresas r
  JOIN RutasItems o ON o.Empresa = r.Empresa AND o.Ruta = r.Ruta AND o.Parada = @O
  JOIN RutasItems d ON d.Empresa = r.Empresa AND d.Ruta = r.Ruta AND d.Parada = @D AND d.Orden > o.Orden
 WHERE r.Empresa = @E
 ORDER BY r.Ruta;
