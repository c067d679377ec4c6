-- Desdoble_Camino_Verificar2(@Empresa, @CadenaCamino, @Ruta)
-- The journey of a stop list described as one element per stop: the stop
-- code (3), minutes from the previous stop (4), the wait (3) and the province
-- (3). Answers the row of the journey that runs exactly those stops and
-- times, made on the route when none does, and returns 0; returns 1 without
-- a row while the kilometres between the first and the last stop are unknown,
-- and 2 for a text that describes no journey.
@include services/_common/CaminoTmp_Vaciar.sql;
SELECT 2 AS "@return" WHERE length(coalesce(@CadenaCamino, '')) < 26 OR length(@CadenaCamino) % 13 <> 0;
INSERT INTO CaminoTmp (Orden, Parada, Minutos, Espera)
WITH RECURSIVE e(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM e WHERE (i + 2) * 13 <= length(@CadenaCamino))
SELECT i + 1, CAST(trim(substr(@CadenaCamino, i * 13 + 1, 3)) AS INT), CAST(substr(@CadenaCamino, i * 13 + 4, 4) AS INT),
       CAST(substr(@CadenaCamino, i * 13 + 8, 3) AS INT)
  FROM e;
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM CaminoTmp c WHERE NOT EXISTS (SELECT 1 FROM Paradas p WHERE p.Parada = c.Parada));
@include services/_common/Camino_Buscar.sql;
SELECT 1 AS "@return" WHERE @Existente IS NULL AND @Base IS NULL AND @Kms IS NULL;
SELECT 1 AS "@Grabar", CAST(@Ruta AS INT) AS "@RutaCamino";
@include services/_common/Camino_Grabar.sql;
SELECT @Camino AS "Recorrido::int";
