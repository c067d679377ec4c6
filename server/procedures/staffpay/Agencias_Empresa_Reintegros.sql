-- Agencias_Empresa_Reintegros(@Empresa)
-- The traffic agencies whose cash pays the company's vouchers, for a combo.
SELECT Agencia || ' ' || Nombre AS "Agencia::varchar(60)"
  FROM Agencias
 WHERE EsTrafico = 'S' AND Activa = 'S' AND (Empresa IS NULL OR Empresa = codigo(@Empresa) OR codigo(@Empresa) = '')
 ORDER BY Agencia;
