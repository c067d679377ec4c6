-- Parametros_Generales_Trafico_Ins2(@Empresa, @Usuario)
-- Applies the session's list of the company's parameters: only a whole
-- list (every parameter of the company) is applied; each changed value is
-- stored and written to the history with the user, who must hold the
-- right over the general parameters. Answers Error, Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include admin/_common/ParametrosGeneralesTmp.sql;
SELECT codigo(@Empresa) AS "@E", @UsuarioSesion AS "@U",
       'Parametros Trafico' AS "@SubSistemaDerecho", 'Generales' AS "@AccionDerecho";
@include pricing/_common/Usuario_Derecho.sql;
SELECT 3 AS "@refuse", 'No tiene permiso para modificar los parámetros generales' AS "@message" WHERE NOT @TieneDerecho;
SELECT 1 AS "@refuse", 'No hay parámetros para grabar' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM ParametrosGeneralesTmp WHERE Empresa = @E);
SELECT 2 AS "@refuse", 'La lista de parámetros está incompleta: no se grabó ningún cambio' AS "@message"
 WHERE EXISTS (SELECT 1 FROM ParametrosGeneralesTrafico p
                WHERE p.Empresa = @E
                  AND NOT EXISTS (SELECT 1 FROM ParametrosGeneralesTmp t
                                   WHERE t.Empresa = p.Empresa AND t.Categoria = p.Categoria AND t.Parametro = p.Parametro));
CREATE TEMP TABLE IF NOT EXISTS ParametrosGeneralesCambios (Categoria TEXT, Parametro TEXT);
DELETE FROM ParametrosGeneralesCambios;
INSERT INTO ParametrosGeneralesCambios (Categoria, Parametro)
SELECT p.Categoria, p.Parametro
  FROM ParametrosGeneralesTrafico p
  JOIN ParametrosGeneralesTmp t ON t.Empresa = p.Empresa AND t.Categoria = p.Categoria AND t.Parametro = p.Parametro
 WHERE p.Empresa = @E
   AND (p.ValorReal IS NOT t.ValorReal OR coalesce(p.ValorInt, 0) IS NOT t.ValorInt
        OR coalesce(p.ValorDate, '') IS NOT coalesce(t.ValorDate, '') OR coalesce(p.ValorTexto, '') IS NOT t.ValorChar);
UPDATE ParametrosGeneralesTrafico
   SET ValorReal = (SELECT t.ValorReal FROM ParametrosGeneralesTmp t WHERE t.Empresa = ParametrosGeneralesTrafico.Empresa
                       AND t.Categoria = ParametrosGeneralesTrafico.Categoria AND t.Parametro = ParametrosGeneralesTrafico.Parametro),
       ValorInt = (SELECT t.ValorInt FROM ParametrosGeneralesTmp t WHERE t.Empresa = ParametrosGeneralesTrafico.Empresa
                       AND t.Categoria = ParametrosGeneralesTrafico.Categoria AND t.Parametro = ParametrosGeneralesTrafico.Parametro),
       ValorDate = (SELECT t.ValorDate FROM ParametrosGeneralesTmp t WHERE t.Empresa = ParametrosGeneralesTrafico.Empresa
                       AND t.Categoria = ParametrosGeneralesTrafico.Categoria AND t.Parametro = ParametrosGeneralesTrafico.Parametro),
       ValorTexto = (SELECT t.ValorChar FROM ParametrosGeneralesTmp t WHERE t.Empresa = ParametrosGeneralesTrafico.Empresa
                       AND t.Categoria = ParametrosGeneralesTrafico.Categoria AND t.Parametro = ParametrosGeneralesTrafico.Parametro)
 WHERE Empresa = @E
   AND EXISTS (SELECT 1 FROM ParametrosGeneralesCambios c
                WHERE c.Categoria = ParametrosGeneralesTrafico.Categoria AND c.Parametro = ParametrosGeneralesTrafico.Parametro);
INSERT INTO ParametrosGeneralesTraficoHist (Empresa, Categoria, Parametro, ValorReal, ValorInt, ValorDate, ValorChar, Fecha, Usuario)
SELECT p.Empresa, p.Categoria, p.Parametro, p.ValorReal, p.ValorInt, p.ValorDate, p.ValorTexto, getdate(), @U
  FROM ParametrosGeneralesTrafico p
  JOIN ParametrosGeneralesCambios c ON c.Categoria = p.Categoria AND c.Parametro = p.Parametro
 WHERE p.Empresa = @E;
DELETE FROM ParametrosGeneralesTmp WHERE Empresa = @E;
SELECT 0 AS Error, '' AS Mensaje;
