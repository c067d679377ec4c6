-- ConceptosAsignacionRapida_Conceptos_Tipos_TMP_Ins_V30(@ConceptoTipoID, @PlantillaId, @ValorHs, @ValorKms, @IdTemporales)
-- Stages one concept to give (its template, empty when none, and its hour
-- and kilometre values, not negative, a template's own without the right
-- over the templates) under the session's batch.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/DerechoAsignacionRapida.sql;
@include staffpay/_common/LoteAsignacionRapida.sql;
SELECT CAST(trim(coalesce(@ConceptoTipoID, '')) AS INT) AS "@T", nullif(CAST(trim(coalesce(@PlantillaId, '')) AS INT), 0) AS "@P",
       CAST(trim(coalesce(@ValorHs, '')) AS REAL) AS "@H", CAST(trim(coalesce(@ValorKms, '')) AS REAL) AS "@K";
SELECT 'No existe el Tipo de Concepto' AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Conceptos_Tipos WHERE ConceptoTipoID = @T);
SELECT 'No existe la Plantilla de Conceptos' AS "@raiserror"
 WHERE @P IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Conceptos_Plantillas WHERE Id = @P);
SELECT 'Los valores no pueden ser negativos' AS "@raiserror" WHERE @K < 0 OR @H < 0;
@include staffpay/_common/ValoresPlantilla.sql;
INSERT INTO AsignacionRapida_Tipos_TMP (Lote, ConceptoTipoID, PlantillaId, ValorHs, ValorKms) VALUES (@Lote, @T, @P, @H, @K)
ON CONFLICT (Lote, ConceptoTipoID) DO UPDATE SET PlantillaId = excluded.PlantillaId, ValorHs = excluded.ValorHs, ValorKms = excluded.ValorKms;
