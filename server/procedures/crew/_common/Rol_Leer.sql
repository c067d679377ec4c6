-- The role of assignment code @Cod as @Rol (C1, C2, AZ) and @Alta (1 puts
-- the person in, 0 takes them out); an error for any other code.
SELECT CASE WHEN @Cod IN ('C1', 'D1') THEN 'C1' WHEN @Cod IN ('C2', 'D2') THEN 'C2' WHEN @Cod IN ('AZ', 'DZ') THEN 'AZ' END AS "@Rol",
       CASE WHEN @Cod IN ('C1', 'C2', 'AZ') THEN 1 ELSE 0 END AS "@Alta";
SELECT 'Código de asignación inválido: ' || @Cod AS "@raiserror" WHERE @Rol IS NULL;
