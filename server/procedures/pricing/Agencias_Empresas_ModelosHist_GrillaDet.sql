-- Agencias_Empresas_ModelosHist_GrillaDet(@Id)
-- The agencies of one change of a model's commission marks.
@include pricing/_common/ComisionesHist_GrillaDet.sql;
