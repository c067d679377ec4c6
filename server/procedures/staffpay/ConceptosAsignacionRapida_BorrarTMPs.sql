-- ConceptosAsignacionRapida_BorrarTMPs(@IdTemporales)
-- Clears the services and concepts staged under the session's batch.
@include staffpay/_common/LoteAsignacionRapida.sql;
DELETE FROM AsignacionRapida_Servicios_TMP WHERE Lote = @Lote;
DELETE FROM AsignacionRapida_Tipos_TMP WHERE Lote = @Lote;
