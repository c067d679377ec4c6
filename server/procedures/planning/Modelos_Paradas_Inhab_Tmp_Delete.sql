-- Modelos_Paradas_Inhab_Tmp_Delete()
-- Empties the session's closed sections of a model.
@include planning/_common/ModelosParadasInhabTmp.sql;
DELETE FROM ModelosParadasInhabTmp;
