-- Servicios_Info_Plantilla_Caract_Tmp_Alta(@Empresa, @Codigo, @Caracteristica)
-- A batch row: one characteristic of the template that
-- Servicios_Info_Plantillas_Alta at the end of the same batch saves.
@include planning/_common/InfoPlantillaCaractTmp.sql;
SELECT codigo(@Empresa) AS "@E";
INSERT INTO InfoPlantillaCaractTmp (Empresa, Codigo, Caracteristica)
VALUES (@E, trim(coalesce(@Codigo, '')), trim(coalesce(@Caracteristica, '')));
