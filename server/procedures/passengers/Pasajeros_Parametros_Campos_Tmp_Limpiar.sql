-- Pasajeros_Parametros_Campos_Tmp_Limpiar()
-- Starts the session's batch of field rules.
@include passengers/_common/PasajerosParametrosCamposTmp.sql;
DELETE FROM PasajerosParametrosCamposTmp;
