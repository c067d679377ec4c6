-- Prueba_Retorno(@Valor)
-- Returns @Valor; without one it says so and returns the default.
SELECT @Valor AS "@return" WHERE @Valor IS NOT NULL;
SELECT 'Sin valor' AS "@print";
