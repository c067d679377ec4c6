-- Guardias_Plantillas_Personal_Select(@PlantillaId)
-- The drivers of a template, in their order.
SELECT p.Empresa AS "Empresa::char(3)", printf('%d', tp.Legajo) AS "Legajo::varchar(10)",
       trim(p.Apellido) || ', ' || trim(p.Nombres) AS "Nombre::varchar(90)", printf('%d', tp.Orden) AS "Orden::varchar(10)"
  FROM Guardias_Plantillas_Personal tp JOIN Personal p ON p.Legajo = tp.Legajo
 WHERE tp.PlantillaId = CAST(trim(coalesce(@PlantillaId, '')) AS INT)
 ORDER BY tp.Orden, tp.Legajo;
