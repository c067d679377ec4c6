-- Modelos_PreVincular_Agencias_Stock_ABM(@Accion, @ModelosPreVinculacionId, @Empresa, @Modelo1, @Modelo2, @Usuario)
-- Stores the pre-link of two models of a company that share one bus ('A' a
-- new one, id 0; 'M' the stored one, whose second model may change) with the
-- division this session's agency stock rows give (Agencias_Stock_Tmp_Alta4,
-- marked 'V': the seats each model holds for the other, kept among its
-- fixed seats with Origen 'V'), or removes it with
-- its division ('B'). Answers one Error/Mensaje row and returns its code. A
-- model takes part in one pre-link at most, and models paired with a return
-- are not pre-linked. A pre-link already gone is removed without complaint.
@include shell/_common/Usuario_Sesion.sql;
@include planning/_common/AgenciasStockTmp.sql;
SELECT upper(trim(coalesce(@Accion, ''))) AS "@Operacion", CAST(coalesce(@ModelosPreVinculacionId, 0) AS INT) AS "@Id",
       trim(coalesce(@Modelo1, '')) AS "@M1", trim(coalesce(@Modelo2, '')) AS "@M2";
SELECT codigo(@Empresa) AS "@E", CASE WHEN @Operacion IN ('A', 'M') THEN 1 ELSE 0 END AS "@Validar";
SELECT 1 AS "@refuse", 'Operación desconocida' AS "@message" WHERE @Operacion NOT IN ('A', 'M', 'B');
SELECT 2 AS "@refuse", 'No existe la Pre-Vinculación' AS "@message"
 WHERE @Operacion = 'M'
   AND NOT EXISTS (SELECT 1 FROM ModelosPreVinculaciones
                    WHERE ModelosPreVinculacionId = @Id AND Empresa = @E AND Modelo1 = @M1);
SELECT 2 AS "@refuse", 'La Pre-Vinculación ' || @Id || ' no es la de los modelos ' || @M1 || ' y ' || @M2 AS "@message"
 WHERE @Operacion = 'B'
   AND EXISTS (SELECT 1 FROM ModelosPreVinculaciones
                WHERE ModelosPreVinculacionId = @Id AND NOT (Empresa = @E AND Modelo1 = @M1 AND Modelo2 = @M2));
@include planning/_common/PreVinculoModelos.sql;
SELECT 11 AS "@refuse", 'Hay butacas de otros modelos en la Pre-Vinculación' AS "@message"
 WHERE @Validar = 1
   AND EXISTS (SELECT 1 FROM AgenciasStockTmp t WHERE NOT (t.Empresa = @E AND t.Modelo IN (@M1, @M2) AND t.Origen = 'V'));
SELECT 12 AS "@refuse", 'La butaca ' || a.Butaca || ' no queda para ninguno de los dos modelos' AS "@message"
  FROM AgenciasStockTmp a JOIN AgenciasStockTmp b ON b.Butaca = a.Butaca AND b.Modelo <> a.Modelo
 WHERE @Validar = 1
 LIMIT 1;
SELECT 13 AS "@refuse", 'La butaca ' || t.Butaca || ' es stock de agencia del modelo ' || t.Modelo AS "@message"
  FROM AgenciasStockTmp t JOIN ModelosButacasFijas s ON s.Empresa = t.Empresa AND s.Modelo = t.Modelo AND s.Butaca = t.Butaca
 WHERE @Validar = 1 AND s.Origen = ''
 LIMIT 1;
SELECT (SELECT Modelo2 FROM ModelosPreVinculaciones WHERE ModelosPreVinculacionId = @Id AND Empresa = @E) AS "@M2Anterior";
DELETE FROM ModelosButacasFijas
 WHERE Empresa = @E AND Origen = 'V' AND Modelo IN (@M1, @M2, coalesce(@M2Anterior, @M2));
DELETE FROM ModelosPreVinculaciones WHERE @Operacion = 'B' AND ModelosPreVinculacionId = @Id;
UPDATE ModelosPreVinculaciones SET Modelo2 = @M2 WHERE @Operacion = 'M' AND ModelosPreVinculacionId = @Id;
INSERT INTO ModelosPreVinculaciones (Empresa, Modelo1, Modelo2, ParadaDesde, AltaFecha, AltaUsuario)
SELECT @E, @M1, @M2,
       (SELECT CAST(t.ParadaDesde AS INT) FROM AgenciasStockTmp t WHERE t.Modelo = @M1 AND t.ParadaDesde <> '' LIMIT 1),
       getdate(), @UsuarioSesion WHERE @Operacion = 'A';
-- Each seat once, held from the stop its type names (for A, when no stop
-- came, the agency's own); a type without its stop holds the whole service.
INSERT INTO ModelosButacasFijas (Empresa, Modelo, Butaca, Agencia, Tipo, ParadaDesde, Origen, AltaFecha, AltaUsuario)
SELECT e.Empresa, e.Modelo, e.Butaca, e.Agencia, CASE WHEN e.Desde IS NULL THEN 'T' ELSE e.Tipo END, e.Desde, 'V', getdate(),
       @UsuarioSesion
  FROM (SELECT d.*,
               CASE WHEN d.Tipo IN ('A', 'P') AND d.Parada GLOB '[0-9]*' THEN CAST(d.Parada AS INT)
                    WHEN d.Tipo = 'A' THEN (SELECT a.Parada FROM Agencias a WHERE a.Agencia = d.Agencia) END AS Desde
          FROM (SELECT t.Empresa, t.Modelo, t.Butaca, min(t.Agencia) AS Agencia, min(t.TipoStock) AS Tipo,
                       min(t.ParadaDesde) AS Parada
                  FROM AgenciasStockTmp t
                 WHERE @Operacion IN ('A', 'M')
                 GROUP BY t.Empresa, t.Modelo, t.Butaca) d) e;
DELETE FROM AgenciasStockTmp WHERE @Operacion IN ('A', 'M');
SELECT 0 AS Error, '' AS Mensaje;
