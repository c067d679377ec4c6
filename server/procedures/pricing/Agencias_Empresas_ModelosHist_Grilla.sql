-- Agencias_Empresas_ModelosHist_Grilla(@Empresa, @Modelo)
-- The changes of a service model's commission marks, newest first.
SELECT NULL AS "@HistServicioId", codigo(@Empresa) AS "@HistEmpresa", trim(coalesce(@Modelo, '')) AS "@HistModelo";
@include pricing/_common/ComisionesHist_Grilla.sql;
