-- Recorridos_Grilla(@Empresa, @Punto1 = NULL, @Punto2 = NULL, @Punto3 = NULL, @Punto4 = NULL, @Inactivos = NULL)
-- The journeys the company runs, active and inactive, for the help grid.
SELECT codigo(@Empresa) AS "@E";
SELECT printf('%03d', r.Recorrido) AS "Codigo::char(3)", r.Descripcion AS "Descripcion",
       coalesce(d.Ruta, '') AS "Ruta::char(2)",
       CASE WHEN coalesce(d.Inactivo, 0) = 1 THEN 'S' ELSE 'N' END AS "Inactivo::char(1)"
  FROM Recorridos r
  JOIN RecorridosEmpresas e ON e.Recorrido = r.Recorrido AND e.Empresa = @E
  LEFT JOIN RecorridosDatos d ON d.Recorrido = r.Recorrido
 ORDER BY r.Recorrido;
