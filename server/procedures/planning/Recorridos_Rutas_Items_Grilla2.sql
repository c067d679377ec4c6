-- Recorridos_Rutas_Items_Grilla2(@Empresa, @Ruta)
-- The stops of a route as the journey editor's grid takes them: stop code,
-- name, kilometres from the previous point (filled by the editor), the
-- ticked flag, minutes, kilometres from the previous route stop, wait and
-- speed. Then the codes of the company's journeys on that route.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Ruta, '')) AS "@R";
SELECT printf('%03d', i.Parada) AS "Parada::char(3)",
       coalesce(p.Descripcion, '') AS "Descripcion::varchar(50)",
       '' AS "Kms::varchar(16)",
       '0' AS "Sel::varchar(1)",
       '0' AS "Tiempo::varchar(6)",
       printf('%.3f', i.Distancia) AS "Km Ruta::varchar(16)",
       '0' AS "Espera::varchar(6)",
       '' AS "Km/H::varchar(8)"
  FROM RutasItems i
  LEFT JOIN Paradas p ON p.Parada = i.Parada
 WHERE i.Empresa = @E AND i.Ruta = @R
 ORDER BY i.Orden;
SELECT printf('%03d', d.Recorrido) AS "Recorrido::char(3)"
  FROM RecorridosDatos d
 WHERE d.Empresa = @E AND d.Ruta = @R
 ORDER BY d.Recorrido;
