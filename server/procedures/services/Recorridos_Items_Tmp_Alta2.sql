-- Recorridos_Items_Tmp_Alta2(@Orden, @Parada, @Tiempo, @Distancia, @Espera)
-- A batch row: one stop of the journey being made, with the minutes from the previous stop.
CREATE TEMP TABLE IF NOT EXISTS RecorridosItemsTmp (Orden INT, Parada INT, Tiempo INT, Distancia INT, Espera INT);
INSERT INTO RecorridosItemsTmp (Orden, Parada, Tiempo, Distancia, Espera)
VALUES (CAST(@Orden AS INT), CAST(trim(@Parada) AS INT), CAST(@Tiempo AS INT), CAST(coalesce(@Distancia, '0') AS INT),
        CAST(coalesce(@Espera, '0') AS INT));
