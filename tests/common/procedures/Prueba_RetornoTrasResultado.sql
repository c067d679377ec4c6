-- Prueba_RetornoTrasResultado(@Valor)
SELECT 1 AS Uno;
SELECT @Valor AS "@return";
