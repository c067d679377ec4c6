-- @Lote: batch @IdTemporales of the quick assignment, refused (a driver
-- error) unless this session issued it; an empty key is refused too, so
-- that two windows never share staged rows.
@include staffpay/_common/AsignacionRapidaTmp.sql;
SELECT (SELECT Id FROM AsignacionRapida_Lotes
         WHERE Id = CAST(nullif(trim(coalesce(@IdTemporales, '')), '') AS INT)) AS "@Lote";
SELECT 'El número de asignación no es válido para esta sesión' AS "@raiserror" WHERE @Lote IS NULL;
