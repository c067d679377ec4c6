-- Servicios_Info_Plantilla_Caract_Tmp_Alta(@Empresa, @Codigo, @Caracteristica)
-- A batch row: one characteristic of the template that
-- Servicios_Info_Plantillas_Alta at the end of the same batch saves.
@include planning/_comun/InfoPlantillaCaractTmp.sql;
SELECT CASE WHEN instr(trim(coalesce(@Empresa, '')), ' ') > 0 THEN substr(trim(@Empresa), 1, instr(trim(@Empresa), ' ') - 1) ELSE trim(coalesce(@Empresa, '')) END AS "@E";
INSERT INTO InfoPlantillaCaractTmp (Empresa, Codigo, Caracteristica)
VALUES (@E, trim(coalesce(@Codigo, '')), trim(coalesce(@Caracteristica, '')));
