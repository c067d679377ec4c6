-- Desdoble_Camino_Verificar2(@Empresa, @CadenaCamino, @Ruta)
-- The journey of a stop list described as one element per stop: the stop
-- code (3), minutes from the previous stop (4), the wait (3) and the province
-- (3). Answers the row of the journey that runs exactly those stops and
-- times, made on the route when none does, and returns 0; returns 1 without
-- a row while the kilometres between the first and the last stop are unknown,
-- and 2 for a text that describes no journey.
CREATE TEMP TABLE IF NOT EXISTS CaminoTmp (Orden INT PRIMARY KEY, Parada INT, Minutos INT, Espera INT, Salida INT);
DELETE FROM CaminoTmp;
SELECT 2 AS "@return" WHERE length(coalesce(@CadenaCamino, '')) < 26 OR length(@CadenaCamino) % 13 <> 0;
INSERT INTO CaminoTmp (Orden, Parada, Minutos, Espera)
WITH RECURSIVE e(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM e WHERE (i + 2) * 13 <= length(@CadenaCamino))
SELECT i + 1, CAST(trim(substr(@CadenaCamino, i * 13 + 1, 3)) AS INT), CAST(substr(@CadenaCamino, i * 13 + 4, 4) AS INT),
       CAST(substr(@CadenaCamino, i * 13 + 8, 3) AS INT)
  FROM e;
UPDATE CaminoTmp SET Salida = (SELECT sum(c.Minutos) FROM CaminoTmp c WHERE c.Orden <= CaminoTmp.Orden);
SELECT 2 AS "@return" WHERE EXISTS (SELECT 1 FROM CaminoTmp c WHERE NOT EXISTS (SELECT 1 FROM Paradas p WHERE p.Parada = c.Parada));
SELECT max(Orden) AS "@Ultima" FROM CaminoTmp;
SELECT Parada AS "@Primera" FROM CaminoTmp WHERE Orden = 1;
SELECT Parada AS "@UltimaParada" FROM CaminoTmp WHERE Orden = @Ultima;
-- A journey that already runs these stops and times.
SELECT r.Recorrido AS "@Existente" FROM Recorridos r
 WHERE (SELECT count(*) FROM RecorridosParadas x WHERE x.Recorrido = r.Recorrido) = @Ultima
   AND NOT EXISTS (SELECT 1 FROM CaminoTmp c
                     LEFT JOIN RecorridosParadas p ON p.Recorrido = r.Recorrido AND p.Orden = c.Orden
                     LEFT JOIN RecorridosHorarios h ON h.Recorrido = r.Recorrido AND h.Orden = c.Orden
                    WHERE p.Parada IS NOT c.Parada OR h.MinutosSalida IS NOT c.Salida
                       OR (c.Orden > 1 AND h.MinutosSalida - h.MinutosLlegada IS NOT c.Espera))
 ORDER BY r.Recorrido LIMIT 1;
-- A journey that runs all of them in that order gives the kilometres.
SELECT b.Recorrido AS "@Base" FROM RecorridosParadas b
  JOIN RecorridosHorarios hb ON hb.Recorrido = b.Recorrido AND hb.Orden = b.Orden
  JOIN RecorridosParadas u ON u.Recorrido = b.Recorrido AND u.Parada = @UltimaParada AND u.Orden > b.Orden
  JOIN RecorridosHorarios hu ON hu.Recorrido = u.Recorrido AND hu.Orden = u.Orden
 WHERE b.Parada = @Primera AND hu.Kms > hb.Kms
   AND (SELECT count(*) FROM CaminoTmp c JOIN RecorridosParadas x ON x.Recorrido = b.Recorrido AND x.Parada = c.Parada) = @Ultima
 ORDER BY b.Recorrido LIMIT 1;
SELECT Kms AS "@Kms" FROM Distancias WHERE Empresa = trim(@Empresa) AND Origen = @Primera AND Destino = @UltimaParada;
SELECT 1 AS "@return" WHERE @Existente IS NULL AND @Base IS NULL AND @Kms IS NULL;
SELECT coalesce(@Existente, max(Recorrido) + 1) AS "@Nuevo", @Existente IS NULL AS "@Crear" FROM Recorridos;
INSERT INTO Recorridos (Recorrido, Descripcion)
SELECT @Nuevo, (SELECT Descripcion FROM Paradas WHERE Parada = @Primera) || ' - '
               || (SELECT Descripcion FROM Paradas WHERE Parada = @UltimaParada) WHERE @Crear;
INSERT INTO RecorridosRutas (Recorrido, Ruta) SELECT @Nuevo, CAST(@Ruta AS INT) WHERE @Crear;
INSERT OR IGNORE INTO RecorridosEmpresas (Recorrido, Empresa) VALUES (@Nuevo, trim(@Empresa));
INSERT INTO RecorridosParadas (Recorrido, Orden, Parada) SELECT @Nuevo, Orden, Parada FROM CaminoTmp WHERE @Crear;
INSERT INTO RecorridosHorarios (Recorrido, Orden, MinutosLlegada, MinutosSalida, Kms)
SELECT @Nuevo, c.Orden, CASE WHEN c.Orden = 1 THEN 0 ELSE c.Salida - c.Espera END, c.Salida,
       CASE WHEN c.Orden = 1 THEN 0
            WHEN @Base IS NULL THEN CASE WHEN c.Orden = @Ultima THEN @Kms ELSE 0 END
            ELSE coalesce((SELECT h.Kms FROM RecorridosParadas p JOIN RecorridosHorarios h ON h.Recorrido = p.Recorrido AND h.Orden = p.Orden
                            WHERE p.Recorrido = @Base AND p.Parada = c.Parada), 0)
                 - (SELECT h.Kms FROM RecorridosParadas p JOIN RecorridosHorarios h ON h.Recorrido = p.Recorrido AND h.Orden = p.Orden
                     WHERE p.Recorrido = @Base AND p.Parada = @Primera) END
  FROM CaminoTmp c WHERE @Crear;
SELECT @Nuevo AS "Recorrido::int";
