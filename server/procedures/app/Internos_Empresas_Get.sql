-- Internos_Empresas_Get(@Empresa, @Interno)
-- Buses of one company whose number begins with the typed text.
SELECT printf('%d', Interno) || ' ' || Marca || ' ' || Modelo || ' (' || Patente || ')'
           AS "Descripcion::varchar(80)",
       Chasis, Empresa, Interno
FROM Internos
WHERE Empresa = @Empresa AND Estado <> 'Baja'
  AND substr(printf('%d', Interno), 1, length(trim(@Interno))) = trim(@Interno)
ORDER BY Interno;
