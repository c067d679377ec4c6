-- Internos_Get(@Interno)
-- Buses of every company whose number begins with the typed text.
SELECT printf('%d', Interno) || ' ' || Empresa || ' ' || Marca || ' ' || Modelo || ' (' || Patente || ')'
           AS "Descripcion::varchar(80)",
       Chasis, Empresa, Interno
FROM Internos
WHERE Estado <> 'Baja'
  AND substr(printf('%d', Interno), 1, length(trim(@Interno))) = trim(@Interno)
ORDER BY Interno, Empresa;
