-- Guardias_Plantillas_Personal_Del(@PlantillaId, @Empresa, @Legajo, @Audit_Revision)
-- Takes a driver off a template.
DELETE FROM Guardias_Plantillas_Personal
 WHERE PlantillaId = CAST(trim(coalesce(@PlantillaId, '')) AS INT) AND Legajo = CAST(trim(coalesce(@Legajo, '')) AS INT)
   AND EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = Guardias_Plantillas_Personal.Legajo AND p.Empresa = codigo(@Empresa));
SELECT 0 AS Error, '' AS Mensaje;
