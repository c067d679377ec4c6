-- Agencias_Empresas_ServiciosHist_GrillaDet(@Id)
-- The agencies of one change of a service's commission marks.
@include pricing/_common/ComisionesHist_GrillaDet.sql;
