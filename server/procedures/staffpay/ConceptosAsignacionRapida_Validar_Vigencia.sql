-- ConceptosAsignacionRapida_Validar_Vigencia(@IdTemporales)
-- The staged services on whose date one of the staged concepts is not valid.
@include staffpay/_comun/LoteAsignacionRapida.sql;
@include staffpay/_comun/AsignacionRapidaVigencia.sql;
