-- Personal_Estados2_Plantillas_Existe(@Empresa, @Codigo)
-- Returns 1 when the company already has a template of that code, else 0.
@include crew/_common/Empresa_Estados.sql;
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM PersonalEstadosPlantillas WHERE Empresa = @Emp AND Codigo = upper(trim(coalesce(@Codigo, ''))));
SELECT 0 AS "@return";
