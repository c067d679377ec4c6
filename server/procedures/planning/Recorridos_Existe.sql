-- Recorridos_Existe(@Empresa, @Recorrido)
-- Returns 1 when a journey of that code exists (journey codes are one list
-- for every company), else 0.
SELECT codigo(@Recorrido) AS "@C";
SELECT 1 AS "@return"
 WHERE @C <> '' AND EXISTS (SELECT 1 FROM Recorridos WHERE Recorrido = CASE WHEN @C GLOB '[0-9]*' THEN CAST(@C AS INT) ELSE @C END);
SELECT 0 AS "@return";
