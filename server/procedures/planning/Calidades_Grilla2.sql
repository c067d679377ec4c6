-- Calidades_Grilla2(@Empresa)
-- The service qualities of a company, with their category, order and colour.
SELECT codigo(@Empresa) AS "@E";
SELECT q.Calidad AS "Codigo::char(2)", q.Descripcion AS "Descripcion::varchar(30)",
       coalesce(d.Orden, 0) AS "Orden::int", q.CalidadLegal AS "Categ Servicio::varchar(40)",
       coalesce(d.Color, 0) AS "Color::int"
  FROM CalidadesServicios q
  LEFT JOIN CalidadesServiciosDetalle d ON d.Empresa = q.Empresa AND d.Calidad = q.Calidad
 WHERE q.Empresa = @E
 ORDER BY coalesce(d.Orden, 0), q.Calidad;
