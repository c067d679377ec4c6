-- Parametros_Generales_Trafico_Hist_Gri(@Empresa, @Categoria, @Codigo)
-- The values one parameter of the company took, newest first.
SELECT strftime('%d/%m/%Y %H:%M', Fecha) AS Fecha, Usuario,
       printf('%.2f', coalesce(ValorReal, 0)) AS VReal, printf('%d', coalesce(ValorInt, 0)) AS VInt,
       coalesce(ValorChar, '') AS VChar, coalesce(strftime('%d/%m/%Y', ValorDate), '') AS VDate
  FROM ParametrosGeneralesTraficoHist h
 WHERE Empresa = codigo(@Empresa) AND Categoria = trim(coalesce(@Categoria, '')) AND Parametro = trim(coalesce(@Codigo, ''))
 ORDER BY h.Fecha DESC, h.HistoricoId DESC;
