-- Guardias_Personal_Select(@GuardiaId)
-- The drivers of a guard shift in their order, with their attendance and closing.
SELECT gp.Id AS "id::int", p.Empresa AS "Empresa::char(3)", printf('%d', gp.Legajo) AS "Legajo::varchar(10)",
       trim(p.Apellido) || ', ' || trim(p.Nombres) AS "Nombre::varchar(90)",
       coalesce(strftime('%d/%m/%Y %H:%M', gp.Presencia), '') AS "Presencia::varchar(16)",
       coalesce(strftime('%d/%m/%Y %H:%M', gp.CierreFecha), '') AS "Cierre::varchar(16)",
       printf('%d', gp.Orden) AS "Orden::varchar(10)"
  FROM GuardiasPersonal gp JOIN Personal p ON p.Legajo = gp.Legajo
 WHERE gp.GuardiaId = CAST(trim(coalesce(@GuardiaId, '')) AS INT)
 ORDER BY gp.Orden, gp.Id;
