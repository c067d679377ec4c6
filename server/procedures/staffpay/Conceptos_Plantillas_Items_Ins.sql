-- Conceptos_Plantillas_Items_Ins(@Id, @ConceptoTipoID, @ValorKms, @ValorHs, @Revision)
-- Adds a concept type to a template, or sets its values when it is there.
-- A value that does not apply to the type is kept as 0.
SELECT CAST(trim(coalesce(@Id, '')) AS INT) AS "@P", CAST(trim(coalesce(@ConceptoTipoID, '')) AS INT) AS "@T",
       trim(coalesce(@Revision, '')) AS "@Rev",
       round(CAST(coalesce(nullif(trim(@ValorKms), ''), '0') AS REAL), 2) AS "@VK",
       round(CAST(coalesce(nullif(trim(@ValorHs), ''), '0') AS REAL), 2) AS "@VH";
@include staffpay/_common/RevisionPlantilla.sql;
SELECT 'El Tipo de Concepto no es de la empresa de la plantilla' AS "@raiserror"
 WHERE NOT EXISTS (SELECT 1 FROM Conceptos_Tipos t JOIN Conceptos_Plantillas p ON p.Empresa = t.Empresa
                    WHERE t.ConceptoTipoID = @T AND p.Id = @P);
SELECT 'Los valores no pueden ser negativos' AS "@raiserror" WHERE @VK < 0 OR @VH < 0;
INSERT INTO Conceptos_Plantillas_Items (PlantillaId, ConceptoTipoID, ValorKms, ValorHs)
SELECT @P, @T, CASE WHEN t.PorKilometros = 1 THEN @VK ELSE 0 END, CASE WHEN t.PorHoras = 1 THEN @VH ELSE 0 END
  FROM Conceptos_Tipos t WHERE t.ConceptoTipoID = @T
    ON CONFLICT (PlantillaId, ConceptoTipoID) DO UPDATE SET ValorKms = excluded.ValorKms, ValorHs = excluded.ValorHs;
