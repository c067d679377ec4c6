-- The checks of a pre-link of models @M1 and @M2 of company @E, when
-- @Validar is 1: both exist, they are two, neither takes part in a pre-link
-- other than @Id (0 for a new one), neither is paired with a return nor put
-- on sale automatically, both use one seat map, and no seat is agency stock
-- of both. Refuses 3 to 8 and 10.
SELECT 3 AS "@refuse", 'No existe el modelo ' || x.Modelo AS "@message"
  FROM (SELECT @M1 AS Modelo UNION ALL SELECT @M2) x
 WHERE @Validar = 1 AND NOT EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = @E AND m.Modelo = x.Modelo)
 LIMIT 1;
SELECT 4 AS "@refuse", 'Un modelo no puede pre-vincularse consigo mismo' AS "@message"
 WHERE @Validar = 1 AND @M1 = @M2;
SELECT 5 AS "@refuse", 'El Modelo existe en una Pre-Vinculación. Imposible utilizar.' AS "@message"
 WHERE @Validar = 1
   AND EXISTS (SELECT 1 FROM ModelosPreVinculaciones pv
                WHERE pv.Empresa = @E AND pv.ModelosPreVinculacionId <> @Id
                  AND (pv.Modelo1 IN (@M1, @M2) OR pv.Modelo2 IN (@M1, @M2)));
SELECT 6 AS "@refuse", 'No es posible Pre-Vincular modelos asociados a una vuelta' AS "@message"
 WHERE @Validar = 1
   AND EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = @E AND m.Modelo IN (@M1, @M2) AND trim(coalesce(m.Vuelta, '')) <> '');
SELECT 7 AS "@refuse", 'No es posible Pre-Vincular modelos habilitados para la puesta a la venta automática.' AS "@message"
 WHERE @Validar = 1 AND EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = @E AND m.Modelo IN (@M1, @M2) AND m.PVAutomatica = 1);
SELECT 8 AS "@refuse", 'Los modelos ' || @M1 || ' y ' || @M2 || ' no tienen el mismo Plano de Micro' AS "@message"
 WHERE @Validar = 1
   AND (SELECT count(DISTINCT coalesce(m.Distribucion, -1)) FROM Modelos m WHERE m.Empresa = @E AND m.Modelo IN (@M1, @M2)) > 1;
SELECT 10 AS "@refuse", 'Existen Butacas del Modelo 2 con Stock de Agencia en conflicto con el Modelo 1.' AS "@message"
 WHERE @Validar = 1
   AND EXISTS (SELECT 1 FROM ModelosButacasFijas a JOIN ModelosButacasFijas b ON b.Empresa = a.Empresa AND b.Butaca = a.Butaca
                WHERE a.Empresa = @E AND a.Modelo = @M1 AND b.Modelo = @M2 AND a.Origen = '' AND b.Origen = '');
