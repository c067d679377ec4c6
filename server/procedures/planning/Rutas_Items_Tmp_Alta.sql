-- Rutas_Items_Tmp_Alta(@Empresa, @Ruta, @Orden, @Parada, @Distancia)
-- A batch row: one stop of the route that Rutas_Alta at the end of the same
-- batch saves. The stop is its code, optionally followed by its name.
@include planning/_common/RutasItemsTmp.sql;
SELECT codigo(@Empresa) AS "@E";
INSERT INTO RutasItemsTmp (Empresa, Ruta, Orden, Parada, Distancia)
VALUES (@E, trim(coalesce(@Ruta, '')), CAST(trim(coalesce(@Orden, '0')) AS INT), trim(coalesce(@Parada, '')),
        CAST(trim(coalesce(@Distancia, '0')) AS REAL));
