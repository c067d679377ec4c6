-- Rutas_CB_Completo(@Empresa)
-- The company's routes for a combo: code, and origin - destination.
SELECT codigo(@Empresa) AS "@E";
SELECT r.Ruta AS "Ruta::char(2)",
       coalesce((SELECT p.Descripcion FROM RutasItems i JOIN Paradas p ON p.Parada = i.Parada
                  WHERE i.Empresa = r.Empresa AND i.Ruta = r.Ruta ORDER BY i.Orden LIMIT 1), '') || ' - '
       || coalesce((SELECT p.Descripcion FROM RutasItems i JOIN Paradas p ON p.Parada = i.Parada
                     WHERE i.Empresa = r.Empresa AND i.Ruta = r.Ruta ORDER BY i.Orden DESC LIMIT 1), '')
       AS "Descripcion::varchar(110)"
  FROM RutasEmpresas r
 WHERE r.Empresa = @E
 ORDER BY r.Ruta;
