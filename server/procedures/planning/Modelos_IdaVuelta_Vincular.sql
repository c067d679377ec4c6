-- Modelos_IdaVuelta_Vincular(@Empresa, @Modelo, @Vuelta, @Usuario)
-- Pairs outbound model @Modelo with return model @Vuelta: each names the
-- other, the outbound one is marked so, a return it had before is set free,
-- and both leave the automatic putting on sale. Refused, as a driver error,
-- when a model does not exist or is annulled, when both are one, when the
-- return is already the pair of another model or the outbound one is itself
-- a return, and when either is pre-linked.
@include shell/_common/Usuario_Sesion.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Modelo, '')) AS "@Ida", trim(coalesce(@Vuelta, '')) AS "@V";
SELECT 'No existe el modelo ' || x.Modelo AS "@raiserror"
  FROM (SELECT @Ida AS Modelo UNION ALL SELECT @V) x
 WHERE NOT EXISTS (SELECT 1 FROM Modelos m WHERE m.Empresa = @E AND m.Modelo = x.Modelo AND m.Anulado = 0)
 LIMIT 1;
SELECT 'Un modelo no puede ser su propia vuelta' AS "@raiserror" WHERE @Ida = @V;
SELECT 'El modelo ' || @V || ' ya es la vuelta del modelo ' || trim(Vuelta) AS "@raiserror"
  FROM Modelos WHERE Empresa = @E AND Modelo = @V AND trim(coalesce(Vuelta, '')) NOT IN ('', @Ida);
SELECT 'El modelo ' || @Ida || ' es la vuelta del modelo ' || trim(Vuelta) AS "@raiserror"
  FROM Modelos WHERE Empresa = @E AND Modelo = @Ida AND Ida = 0 AND trim(coalesce(Vuelta, '')) <> '';
SELECT 'No es posible asignar un modelo Vuelta: el modelo ' || x.Modelo || ' esta Pre-Vinculado' AS "@raiserror"
  FROM (SELECT @Ida AS Modelo UNION ALL SELECT @V) x
 WHERE EXISTS (SELECT 1 FROM ModelosPreVinculaciones pv WHERE pv.Empresa = @E AND x.Modelo IN (pv.Modelo1, pv.Modelo2))
 LIMIT 1;
UPDATE Modelos SET Vuelta = NULL, Ida = 0, ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Modelo <> @V
   AND Modelo = (SELECT trim(Vuelta) FROM Modelos WHERE Empresa = @E AND Modelo = @Ida AND Ida = 1);
UPDATE Modelos SET Vuelta = @V, Ida = 1, PVAutomatica = 0, ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Modelo = @Ida;
UPDATE Modelos SET Vuelta = @Ida, Ida = 0, PVAutomatica = 0, ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE Empresa = @E AND Modelo = @V;
