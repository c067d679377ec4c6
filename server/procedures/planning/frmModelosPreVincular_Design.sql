-- frmModelosPreVincular_Design(@Empresa, @Modelo)
-- The stored pre-link whose first model is @Modelo: its id, the second model
-- with its time, seat map and first stop, and both departure order numbers;
-- no row when there is none. Then one row: whether @Modelo takes part in
-- another pre-link (as its second model), and its departure order number.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@M";
SELECT pv.ModelosPreVinculacionId AS "ModelosPreVinculacionId::int",
       pv.Empresa AS "Empresa2::varchar(3)",
       m2.Modelo AS "Modelo2::varchar(4)",
       m2.Hora AS "Modelo2Hora::varchar(5)",
       CASE WHEN m2.Distribucion IS NULL THEN '' ELSE printf('%02d', m2.Distribucion) END AS "Distribucion2::varchar(2)",
       coalesce((SELECT printf('%03d', rp.Parada) FROM RecorridosParadas rp WHERE rp.Recorrido = m2.Recorrido
                  ORDER BY rp.Orden LIMIT 1), '') AS "Modelo2ParadaDesde::varchar(3)",
       printf('%d', m1.NroOrdenSalida) AS "Modelo1NroOrden::varchar(6)",
       printf('%d', m2.NroOrdenSalida) AS "Modelo2NroOrden::varchar(6)"
  FROM ModelosPreVinculaciones pv
  JOIN Modelos m1 ON m1.Empresa = pv.Empresa AND m1.Modelo = pv.Modelo1
  JOIN Modelos m2 ON m2.Empresa = pv.Empresa AND m2.Modelo = pv.Modelo2
 WHERE pv.Empresa = @E AND pv.Modelo1 = @M;
SELECT CASE WHEN EXISTS (SELECT 1 FROM ModelosPreVinculaciones WHERE Empresa = @E AND Modelo2 = @M) THEN '1' ELSE '0' END
           AS "ExisteEnPreVinculacion::varchar(1)",
       coalesce((SELECT printf('%d', NroOrdenSalida) FROM Modelos WHERE Empresa = @E AND Modelo = @M), '')
           AS "Modelo1NroOrden::varchar(6)";
