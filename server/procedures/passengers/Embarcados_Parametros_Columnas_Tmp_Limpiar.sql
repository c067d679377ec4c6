-- Embarcados_Parametros_Columnas_Tmp_Limpiar()
-- Starts the session's batch of boarding-list columns.
@include passengers/_common/EmbarcadosParametrosTmp.sql;
DELETE FROM EmbarcadosParametrosTmp;
