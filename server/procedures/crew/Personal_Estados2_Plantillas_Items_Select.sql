-- Personal_Estados2_Plantillas_Items_Select(@PlantillaId)
-- The days of a template and their states.
SELECT Estado AS "Estado::char(2)", Fecha AS "Fecha::date"
  FROM PersonalEstadosPlantillasItems
 WHERE PlantillaId = CAST(trim(coalesce(@PlantillaId, '')) AS INT)
 ORDER BY Fecha;
