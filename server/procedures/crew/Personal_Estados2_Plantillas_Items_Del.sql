-- Personal_Estados2_Plantillas_Items_Del(@PlantillaId, @Fecha)
-- Takes one day ("yyyy-MM-dd HH:mm") out of a template: the day returns to
-- the default state.
SELECT CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@Id", date(fecha(@Fecha)) AS "@F";
SELECT 'Fecha inválida' AS "@raiserror" WHERE @F IS NULL;
DELETE FROM PersonalEstadosPlantillasItems WHERE PlantillaId = @Id AND Fecha = @F;
SELECT 0 AS "@return";
