-- Tarifarios4_Especiales_Agencias_TmpIns(@TarifarioId, @Agencia, @Accion)
-- A batch row: one agency to add ("A") to or take away ("B") from the promotion.
@include pricing/_common/TarifariosEspecialesAgenciasTmp.sql;
SELECT 'Acción inválida' AS "@raiserror" WHERE trim(coalesce(@Accion, '')) NOT IN ('A', 'B');
INSERT INTO TarifariosEspecialesAgenciasTmp (TarifarioId, Agencia, Accion)
VALUES (@TarifarioId, trim(coalesce(@Agencia, '')), trim(@Accion));
