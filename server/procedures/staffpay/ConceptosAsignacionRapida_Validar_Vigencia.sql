-- ConceptosAsignacionRapida_Validar_Vigencia(@IdTemporales)
-- The staged services on whose date one of the staged concepts is not valid.
@include staffpay/_common/LoteAsignacionRapida.sql;
@include staffpay/_common/AsignacionRapidaVigencia.sql;
