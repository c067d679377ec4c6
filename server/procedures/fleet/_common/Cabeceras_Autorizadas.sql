-- The traffic heads of company @Empresa and of those in @Autorizado, as combo
-- texts (agency and name).
SELECT c.Agencia || ' ' || a.Nombre AS "Cabecera::varchar(60)"
  FROM Agencias_CabecerasTrafico c
  JOIN Agencias a ON a.Agencia = c.Agencia
 WHERE c.Activa = 'S'
   AND (@Autorizado = 'TODAS' OR c.Empresa = trim(coalesce(@Empresa, '')) OR instr(@Autorizado, c.Empresa) > 0)
 ORDER BY c.Agencia;
