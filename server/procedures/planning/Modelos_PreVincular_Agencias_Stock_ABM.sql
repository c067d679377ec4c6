-- Modelos_PreVincular_Agencias_Stock_ABM(@Accion, @ModelosPreVinculacionId, @Empresa, @Modelo1, @Modelo2, @Usuario)
-- Stores the pre-link of two models of a company that share one bus ('A' a
-- new one, id 0; 'M' its second model changed) or removes it ('B'). Answers
-- one Error/Mensaje row and returns its code. A model takes part in one
-- pre-link at most, and models paired with a return are not pre-linked. A
-- pre-link already gone is removed without complaint.
SELECT upper(trim(coalesce(@Accion, ''))) AS "@Operacion", CAST(coalesce(@ModelosPreVinculacionId, 0) AS INT) AS "@Id",
       trim(coalesce(@Modelo1, '')) AS "@M1", trim(coalesce(@Modelo2, '')) AS "@M2";
SELECT codigo(@Empresa) AS "@E";
SELECT 1 AS "@refuse", 'Operación desconocida' AS "@message" WHERE @Operacion NOT IN ('A', 'M', 'B');
SELECT 2 AS "@refuse", 'No existe la Pre-Vinculación' AS "@message"
 WHERE @Operacion = 'M'
   AND NOT EXISTS (SELECT 1 FROM ModelosPreVinculaciones
                    WHERE ModelosPreVinculacionId = @Id AND Empresa = @E AND Modelo1 = @M1);
SELECT 2 AS "@refuse", 'La Pre-Vinculación ' || @Id || ' no es la de los modelos ' || @M1 || ' y ' || @M2 AS "@message"
 WHERE @Operacion = 'B'
   AND EXISTS (SELECT 1 FROM ModelosPreVinculaciones
                WHERE ModelosPreVinculacionId = @Id AND NOT (Empresa = @E AND Modelo1 = @M1 AND Modelo2 = @M2));
SELECT 3 AS "@refuse", 'No existe el modelo ' || x.Modelo AS "@message"
  FROM (SELECT @M1 AS Modelo UNION ALL SELECT @M2) x
 WHERE @Operacion IN ('A', 'M') AND NOT EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = @E AND m.Modelo = x.Modelo)
 LIMIT 1;
SELECT 4 AS "@refuse", 'Un modelo no puede pre-vincularse consigo mismo' AS "@message"
 WHERE @Operacion IN ('A', 'M') AND @M1 = @M2;
SELECT 5 AS "@refuse", 'El Modelo existe en una Pre-Vinculación. Imposible utilizar.' AS "@message"
 WHERE @Operacion IN ('A', 'M')
   AND EXISTS (SELECT 1 FROM ModelosPreVinculaciones pv
                WHERE pv.Empresa = @E AND pv.ModelosPreVinculacionId <> @Id
                  AND (pv.Modelo1 IN (@M1, @M2) OR pv.Modelo2 IN (@M1, @M2)));
SELECT 6 AS "@refuse", 'No es posible Pre-Vincular modelos asociados a una vuelta' AS "@message"
 WHERE @Operacion IN ('A', 'M')
   AND EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = @E AND m.Modelo IN (@M1, @M2) AND trim(coalesce(m.Vuelta, '')) <> '');
DELETE FROM ModelosPreVinculaciones WHERE @Operacion = 'B' AND ModelosPreVinculacionId = @Id;
UPDATE ModelosPreVinculaciones SET Modelo2 = @M2 WHERE @Operacion = 'M' AND ModelosPreVinculacionId = @Id;
INSERT INTO ModelosPreVinculaciones (Empresa, Modelo1, Modelo2, AltaFecha, AltaUsuario)
SELECT @E, @M1, @M2, getdate(), coalesce(@Usuario, '') WHERE @Operacion = 'A';
SELECT 0 AS Error, '' AS Mensaje;
