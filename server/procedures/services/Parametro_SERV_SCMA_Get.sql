-- Parametro_SERV_SCMA_Get(@Empresa)
-- The company's general parameter SERV/SCMA (stop comments printed whole):
-- Activo 1 when on; no row when the company does not have it.
SELECT CASE WHEN ValorInt = 1 THEN 1 ELSE 0 END AS "Activo::int"
  FROM ParametrosGeneralesTrafico
 WHERE Empresa = codigo(@Empresa) AND Categoria = 'SERV' AND Parametro = 'SCMA';
