-- Prueba_Error(@Texto, @Nativo = NULL, @Estado = NULL)
-- Fails with @Texto (when given); otherwise answers one row.
SELECT @Texto AS "@raiserror", @Nativo AS "@native", @Estado AS "@state" WHERE @Texto IS NOT NULL;
SELECT 'sin error' AS Resultado;
