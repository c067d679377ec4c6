-- ConceptosAsignacionRapida_Validar_Solapados(@IdTemporales)
-- The staged services that already hold one of the staged concepts.
@include staffpay/_comun/LoteAsignacionRapida.sql;
SELECT NULL AS "@L";
@include staffpay/_comun/AsignacionRapidaSolapados.sql;
