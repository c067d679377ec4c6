-- ConceptosAsignacionRapida_Validar_Solapados(@IdTemporales)
-- The staged services that already hold one of the staged concepts.
@include staffpay/_common/LoteAsignacionRapida.sql;
SELECT NULL AS "@L";
@include staffpay/_common/AsignacionRapidaSolapados.sql;
