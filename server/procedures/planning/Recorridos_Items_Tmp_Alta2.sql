-- Recorridos_Items_Tmp_Alta2(@Orden, @Parada, @Tiempo, @Kms, @Espera)
-- A batch row: one point of the journey that Recorridos_Alta3 at the end of
-- the same batch saves.
@include planning/_common/RecorridosItemsTmp.sql;
INSERT INTO RecorridosItemsTmp (Orden, Parada, Tiempo, Kms, Espera)
VALUES (CAST(trim(coalesce(@Orden, '0')) AS INT), trim(coalesce(@Parada, '')), CAST(trim(coalesce(@Tiempo, '0')) AS INT),
        CAST(trim(coalesce(@Kms, '0')) AS REAL), CAST(trim(coalesce(@Espera, '0')) AS INT));
