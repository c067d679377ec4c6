-- Personal_Conductores_Parejas_Cb(@Empresa)
-- The active drivers of the company (its combo text) for the pairs dialog.
SELECT p.Legajo AS "Legajo::varchar(10)", p.Apellido || ', ' || p.Nombres AS "Coductor::varchar(80)"
  FROM Personal p
 WHERE p.Empresa = upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AND p.Activo = 'S' AND p.Funcion = 'Conductor'
 ORDER BY p.Apellido, p.Nombres;
