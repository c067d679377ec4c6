-- ConceptosAsignacionRapida_Conceptos_Servicios_TMP_Ins_V30(@ServicioId, @IdTemporales)
-- Stages one ticked service under the session's batch.
@include shell/_common/Usuario_Sesion.sql;
@include staffpay/_common/DerechoAsignacionRapida.sql;
@include staffpay/_common/LoteAsignacionRapida.sql;
SELECT CAST(trim(coalesce(@ServicioId, '')) AS INT) AS "@S";
SELECT 'No existe el servicio' AS "@raiserror" WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE ServicioId = @S);
INSERT OR IGNORE INTO AsignacionRapida_Servicios_TMP (Lote, ServicioId) VALUES (@Lote, @S);
