-- Agencias_Empresas_Modelos_Tmp_Del()
-- Starts a save of a model's commission marks: the session's rows go.
@include planning/_common/AgenciasEmpresasModelosTmp.sql;
DELETE FROM AgenciasEmpresasModelosTmp;
