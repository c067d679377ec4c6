-- Recorridos_Reporte2(@Parametro, @Recorrido, @Tipo)
-- The journeys for the printed list with their points, times and
-- kilometres: @Tipo "C" the one journey given, "B" those the session's last
-- search found (Recorridos_Grilla3), "T" every journey of the company of
-- that search (of every company before a search). @Parametro is the
-- journey list's report parameter.
@include planning/_common/RecorridosBusquedaTmp.sql;
SELECT upper(trim(coalesce(@Tipo, ''))) AS "@T", trim(coalesce(@Recorrido, '')) AS "@C",
       (SELECT min(Empresa) FROM RecorridosBusquedaTmp) AS "@E";
SELECT printf('%03d', r.Recorrido) AS "Recorrido::char(3)", r.Descripcion AS "Descripcion::varchar(60)",
       coalesce(d.Ruta, '') AS "Ruta::char(2)",
       CASE WHEN coalesce(d.Inactivo, 0) = 1 THEN 'Inactivo' ELSE 'Activo' END AS "Estado::varchar(8)",
       p.Orden AS "Orden::int", printf('%03d', p.Parada) AS "Codigo::char(3)", coalesce(s.Descripcion, '') AS "Parada::varchar(50)",
       p.Tiempo AS "Tiempo::int", p.TiempoEspera AS "Espera::int", round(p.Kms, 3) AS "Kms::decimal(12,3)"
  FROM Recorridos r
  JOIN RecorridosPuntos p ON p.Recorrido = r.Recorrido
  LEFT JOIN Paradas s ON s.Parada = p.Parada
  LEFT JOIN RecorridosDatos d ON d.Recorrido = r.Recorrido
 WHERE CASE @T
         WHEN 'C' THEN @C <> '' AND r.Recorrido = CAST(@C AS INT)
         WHEN 'B' THEN r.Recorrido IN (SELECT Recorrido FROM RecorridosBusquedaTmp)
         ELSE @E IS NULL OR r.Recorrido IN (SELECT Recorrido FROM RecorridosEmpresas WHERE Empresa = @E)
       END
 ORDER BY r.Recorrido, p.Orden;
