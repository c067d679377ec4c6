-- Personal_Estados2_Plantillas_Anular(@Empresa, @Codigo, @Anulado)
-- Annuls an active template (@Anulado "0", its current value) or activates
-- an annulled one ("1"). Returns 0 when done, 1 when there is no such
-- template in that state.
@include crew/_common/Empresa_Estados.sql;
SELECT upper(trim(coalesce(@Codigo, ''))) AS "@C", CASE WHEN trim(coalesce(@Anulado, '')) = '1' THEN 1 ELSE 0 END AS "@Era";
SELECT 1 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM PersonalEstadosPlantillas WHERE Empresa = @Emp AND Codigo = @C AND Anulado = @Era);
UPDATE PersonalEstadosPlantillas SET Anulado = 1 - @Era WHERE Empresa = @Emp AND Codigo = @C;
SELECT 0 AS "@return";
