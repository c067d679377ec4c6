-- VacioIda_Obtener_Origen2(@Empresa, @Agencia)
-- The stop an empty outbound run of the company and agency starts from; no
-- row when none is set.
SELECT printf('%d', Parada) AS "codigo::varchar(6)" FROM VaciosIdaOrigenes
 WHERE Empresa = trim(coalesce(@Empresa, '')) AND Agencia = trim(coalesce(@Agencia, ''));
