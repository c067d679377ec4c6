-- The end of a meal call of a model: the first call of a save (@Primera -1)
-- stamps the model's change; then the answer: Error (0 done, 1 refused for
-- @Falla), Descripcion and the model's number of meals now. Reads @Falla,
-- @E, @M, @Primera and @UsuarioSesion. Sets nothing.
UPDATE Modelos SET ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE @Falla IS NULL AND CAST(@Primera AS INT) = -1 AND Empresa = @E AND Modelo = @M;
SELECT CASE WHEN @Falla IS NULL THEN 0 ELSE 1 END AS "Error::int", coalesce(@Falla, '') AS "Descripcion::varchar(200)",
       (SELECT count(*) FROM ModelosViandas WHERE Empresa = @E AND Modelo = @M) AS "CantidadViandas::int";
