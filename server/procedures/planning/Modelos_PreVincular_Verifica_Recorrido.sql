-- Modelos_PreVincular_Verifica_Recorrido(@Empresa1, @Modelo1, @Empresa2, @Modelo2)
-- Whether model 2 can travel on the coach of model 1: both exist and are of
-- one company, and model 2 starts at a stop of model 1's journey before its
-- last one. One Error/Mensaje row.
SELECT codigo(@Empresa1) AS "@E1", codigo(@Empresa2) AS "@E2",
       trim(coalesce(@Modelo1, '')) AS "@M1", trim(coalesce(@Modelo2, '')) AS "@M2";
SELECT (SELECT Recorrido FROM Modelos WHERE Empresa = @E1 AND Modelo = @M1) AS "@R1",
       (SELECT Recorrido FROM Modelos WHERE Empresa = @E2 AND Modelo = @M2) AS "@R2";
SELECT 1 AS "@refuse", 'No existe el modelo ' || @M1 AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E1 AND Modelo = @M1);
SELECT 2 AS "@refuse", 'No existe el modelo ' || @M2 AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Modelos WHERE Empresa = @E2 AND Modelo = @M2);
SELECT 3 AS "@refuse", 'Los modelos a Pre-Vincular deben ser de la misma empresa' AS "@message" WHERE @E1 <> @E2;
SELECT 4 AS "@refuse", 'El recorrido del modelo ' || @M2 || ' no parte de una parada del recorrido del modelo ' || @M1
       AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM RecorridosParadas a
                    WHERE a.Recorrido = @R1 AND a.Orden < (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = @R1)
                      AND a.Parada = (SELECT b.Parada FROM RecorridosParadas b WHERE b.Recorrido = @R2 ORDER BY b.Orden LIMIT 1));
SELECT 0 AS Error, '' AS Mensaje;
