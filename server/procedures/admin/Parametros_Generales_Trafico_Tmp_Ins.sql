-- Parametros_Generales_Trafico_Tmp_Ins(@Empresa, @Categoria, @Codigo, @Nombre, @ValorReal, @ValorInt, @ValorDate, @ValorChar)
-- Adds one parameter to the session's list being saved. Returns 0, adding
-- nothing, for a parameter the company lacks, a number that is not one or
-- lies outside the parameter's bounds, or a date that is not one; else 1.
@include admin/_common/ParametrosGeneralesTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Categoria, '')) AS "@C", trim(coalesce(@Codigo, '')) AS "@P",
       trim(coalesce(CAST(@ValorReal AS TEXT), '')) AS "@TR", trim(coalesce(CAST(@ValorInt AS TEXT), '')) AS "@TI",
       fecha(nullif(trim(coalesce(@ValorDate, '')), '')) AS "@D";
SELECT 0 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM ParametrosGeneralesTrafico WHERE Empresa = @E AND Categoria = @C AND Parametro = @P);
SELECT CASE WHEN substr(@TR, 1, 1) = '-' THEN substr(@TR, 2) ELSE @TR END AS "@RS",
       CASE WHEN substr(@TI, 1, 1) = '-' THEN substr(@TI, 2) ELSE @TI END AS "@IS";
SELECT 0 AS "@return"
 WHERE @TR <> '' AND (@RS NOT GLOB '*[0-9]*' OR @RS GLOB '*[^0-9.]*' OR @RS GLOB '*.*.*');
SELECT 0 AS "@return" WHERE @TI <> '' AND (@IS = '' OR @IS GLOB '*[^0-9]*');
SELECT 0 AS "@return" WHERE trim(coalesce(@ValorDate, '')) <> '' AND @D IS NULL;
-- 01/01/1900 is no date.
SELECT CASE WHEN date(@D) = '1900-01-01' THEN NULL ELSE @D END AS "@D";
SELECT CAST(coalesce(nullif(@TR, ''), '0') AS REAL) AS "@R", CAST(coalesce(nullif(@TI, ''), '0') AS INT) AS "@I";
SELECT 0 AS "@return"
  FROM ParametrosGeneralesTrafico
 WHERE Empresa = @E AND Categoria = @C AND Parametro = @P
   AND ((DescValorReal <> '' AND ValorRealMax > ValorRealMin AND (@R < ValorRealMin OR @R > ValorRealMax))
        OR (DescValorInt <> '' AND IntEsCheck <> '1' AND ValorIntMax > ValorIntMin AND (@I < ValorIntMin OR @I > ValorIntMax))
        OR (DescValorInt <> '' AND IntEsCheck = '1' AND @I NOT IN (0, 1)));
INSERT OR REPLACE INTO ParametrosGeneralesTmp (Empresa, Categoria, Parametro, Nombre, ValorReal, ValorInt, ValorDate, ValorChar)
VALUES (@E, @C, @P, coalesce(@Nombre, ''), @R, @I, @D, coalesce(@ValorChar, ''));
SELECT 1 AS "@return";
