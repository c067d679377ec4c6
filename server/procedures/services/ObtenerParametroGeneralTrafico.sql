-- ObtenerParametroGeneralTrafico(@Empresa, @Categoria, @Parametro)
-- A general traffic parameter of the company: no row when it is not set.
SELECT Empresa, Categoria, Parametro, Descripcion, IntEsCheck, ValorInt, ValorTexto,
       coalesce(strftime('%d/%m/%Y', ValorDate), '') AS ValorDate
  FROM ParametrosGeneralesTrafico
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Categoria = trim(coalesce(@Categoria, ''))
   AND Parametro = trim(coalesce(@Parametro, ''));
