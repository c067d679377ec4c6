-- Personal_Estados2_Plantillas_Items_Ins(@PlantillaId, @Fecha, @Estado)
-- Writes the state of one day of a template ("yyyy-MM-dd HH:mm"),
-- replacing the one it had. Fails for a template, a day or a state that
-- does not exist.
SELECT CAST(trim(coalesce(@PlantillaId, '')) AS INT) AS "@Id", date(fecha(@Fecha)) AS "@F",
       upper(trim(coalesce(@Estado, ''))) AS "@E";
SELECT 'No existe la plantilla ' || @Id AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalEstadosPlantillas WHERE PlantillaId = @Id);
SELECT 'Fecha inválida' AS "@raiserror" WHERE @F IS NULL;
SELECT 'No existe el estado ' || @E AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM PersonalEstados WHERE Estado = @E);
INSERT OR REPLACE INTO PersonalEstadosPlantillasItems (PlantillaId, Fecha, Estado) VALUES (@Id, @F, @E);
SELECT 0 AS "@return";
