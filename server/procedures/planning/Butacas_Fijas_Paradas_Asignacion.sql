-- Butacas_Fijas_Paradas_Asignacion(@Empresa, @Servicio)
-- The stops of a model's journey from which seats may be held to the end of
-- the service: every stop but the last, in journey order, as code and name.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT Recorrido AS "@Recorrido" FROM Modelos WHERE Empresa = @E AND Modelo = @M;
SELECT printf('%03d', rp.Parada) AS "Parada::varchar(3)", p.Descripcion AS "Descripcion::varchar(50)"
  FROM RecorridosParadas rp
  JOIN Paradas p ON p.Parada = rp.Parada
 WHERE rp.Recorrido = @Recorrido
   AND rp.Orden < (SELECT max(u.Orden) FROM RecorridosParadas u WHERE u.Recorrido = @Recorrido)
 ORDER BY rp.Orden;
