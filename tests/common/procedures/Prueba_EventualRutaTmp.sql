-- Prueba_EventualRutaTmp(@Paradas)
-- Writes the session's temporary route of an occasional service as the
-- occasional-service screen leaves it: "stop,distance,minutes" items
-- separated by ";".
CREATE TEMP TABLE IF NOT EXISTS ServiciosEventualRutaTmp (Orden INT NOT NULL, Parada INT NOT NULL,
                                                          Distancia REAL NOT NULL DEFAULT 0, Tiempo INT NOT NULL DEFAULT 0);
DELETE FROM ServiciosEventualRutaTmp;
WITH RECURSIVE Partes(n, Item, Resto) AS (
    SELECT 0, '', @Paradas || ';'
    UNION ALL
    SELECT n + 1, substr(Resto, 1, instr(Resto, ';') - 1), substr(Resto, instr(Resto, ';') + 1)
      FROM Partes WHERE Resto <> '')
INSERT INTO ServiciosEventualRutaTmp (Orden, Parada, Distancia, Tiempo)
SELECT n, CAST(substr(Item, 1, instr(Item, ',') - 1) AS INT),
       CAST(substr(substr(Item, instr(Item, ',') + 1), 1, instr(substr(Item, instr(Item, ',') + 1), ',') - 1) AS REAL),
       CAST(substr(substr(Item, instr(Item, ',') + 1), instr(substr(Item, instr(Item, ',') + 1), ',') + 1) AS INT)
  FROM Partes WHERE n > 0;
SELECT count(*) AS Cantidad FROM ServiciosEventualRutaTmp;
