-- Modelos_PreVincular_Agencias_Stock_Consulta(@Empresa, @Modelo)
-- The seats a model holds for agencies: its fixed seats and, marked V in
-- TipoStock (the fixed seats' Origen), the seats a pre-link gives the other
-- model; with the agency,
-- the stock type (T, A, P) and the stop the stock is held from.
SELECT s.Agencia AS "Agencia::varchar(6)",
       trim(s.Butaca) AS "Butaca::varchar(4)",
       s.Tipo AS "Tipo::char(1)",
       CASE WHEN s.ParadaDesde IS NULL THEN '' ELSE printf('%03d', s.ParadaDesde) END AS "ParadaDesde::varchar(3)",
       s.Origen AS "TipoStock::varchar(1)"
  FROM ModelosButacasFijas s
 WHERE s.Empresa = codigo(@Empresa) AND s.Modelo = trim(coalesce(@Modelo, ''))
 ORDER BY s.Origen, CAST(s.Butaca AS INT);
