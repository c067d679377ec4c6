-- Agencias_Empresa_Reintegros(@Empresa)
-- The agencies through whose cash a company's vouchers may be paid (all
-- active agencies when no company is given), as "code description".
SELECT trim(Agencia) || ' ' || Nombre AS Agencia
  FROM Agencias
 WHERE Activa = 'S' AND (codigo(@Empresa) = '' OR Empresa = codigo(@Empresa))
 ORDER BY Agencia;
