-- Conceptos_Plantillas_Items_Del(@Id, @ConceptoTipoID, @Revision)
-- Removes a concept type from a template.
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@P", CAST(trim(coalesce(@ConceptoTipoID, '')) AS INT) AS "@T",
       trim(coalesce(@Revision, '')) AS "@Rev";
@include staffpay/_common/RevisionPlantilla.sql;
DELETE FROM Conceptos_Plantillas_Items WHERE PlantillaId = @P AND ConceptoTipoID = @T;
