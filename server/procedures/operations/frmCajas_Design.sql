-- frmCajas_Design(@Empresa, @Agencia, @Usuario)
-- The cash-box closing's design: whether the printout shows returned
-- tickets, then the user's closings at the agency ("number date"), oldest
-- first, and "-1" last while a preliminary closing stands.
SELECT CASE WHEN coalesce((SELECT MuestraComprobanteDev FROM Cajas_Parametros WHERE Empresa = codigo(@Empresa)), 0) = 1
            THEN '1' ELSE '0' END AS MuestraComprobanteDev;
SELECT Caja FROM (
    SELECT 0 AS Orden, Numero, Numero || ' ' || strftime('%d/%m/%Y %H:%M', Fecha) AS Caja
      FROM Cajas_Cierres WHERE Agencia = upper(trim(@Agencia)) AND Usuario = upper(trim(@Usuario))
    UNION ALL
    SELECT 1, -1, '-1' FROM Cajas_Preliminares WHERE Agencia = upper(trim(@Agencia)) AND Usuario = upper(trim(@Usuario)))
 ORDER BY Orden, Numero;
