-- Parametros_Generales_Trafico_Grilla(@Empresa)
-- The company's general traffic parameters with their four typed values,
-- the labels of the values they use (blank: not used) and their bounds.
SELECT Descripcion AS Nombre, Categoria, Parametro AS Codigo,
       DescValorReal, DescValorInt, DescValorDate, DescValorChar,
       printf('%.2f', ValorReal) AS ValorReal, printf('%.2f', ValorRealMin) AS ValorRealMin,
       printf('%.2f', ValorRealMax) AS ValorRealMax,
       printf('%d', coalesce(ValorInt, 0)) AS ValorInt, CASE WHEN IntEsCheck = '1' THEN '1' ELSE '0' END AS ValorIntEsCheck,
       printf('%d', ValorIntMin) AS ValorIntMin, printf('%d', ValorIntMax) AS ValorIntMax,
       coalesce(strftime('%d/%m/%Y', ValorDate), '01/01/1900') AS ValorDate, coalesce(ValorTexto, '') AS ValorChar
  FROM ParametrosGeneralesTrafico
 WHERE Empresa = codigo(@Empresa)
 ORDER BY Orden, Categoria, Parametro;
