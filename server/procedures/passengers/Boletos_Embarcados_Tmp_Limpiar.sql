-- Boletos_Embarcados_Tmp_Limpiar()
-- Starts the session's batch of boarded rows.
@include passengers/_common/BoletosEmbarcadosTmp.sql;
DELETE FROM BoletosEmbarcadosTmp;
