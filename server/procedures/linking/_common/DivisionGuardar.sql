-- Makes the pre-link stock of services @S1 and @S2 what DivisionTmp holds:
-- the seats no longer given away are released (a seat offered first keeps
-- its row), the new ones are held for agency @Agencia and marked in
-- ServiciosButacasVinculo. Reads @S1, @S2, @Agencia.
UPDATE ServiciosButacas SET AgenciaStock = NULL
 WHERE ServicioId IN (@S1, @S2)
   AND EXISTS (SELECT 1 FROM ServiciosButacasVinculo v WHERE v.ServicioId = ServiciosButacas.ServicioId AND v.Butaca = ServiciosButacas.Butaca)
   AND NOT EXISTS (SELECT 1 FROM DivisionTmp d WHERE d.Servicio = ServiciosButacas.ServicioId AND d.Butaca = ServiciosButacas.Butaca);
DELETE FROM ServiciosButacasVinculo
 WHERE ServicioId IN (@S1, @S2)
   AND NOT EXISTS (SELECT 1 FROM DivisionTmp d WHERE d.Servicio = ServiciosButacasVinculo.ServicioId AND d.Butaca = ServiciosButacasVinculo.Butaca);
DELETE FROM ServiciosButacas
 WHERE ServicioId IN (@S1, @S2) AND AgenciaStock IS NULL AND Prioridad = 0
   AND NOT EXISTS (SELECT 1 FROM ServiciosButacasVinculo v WHERE v.ServicioId = ServiciosButacas.ServicioId AND v.Butaca = ServiciosButacas.Butaca);
-- A marker whose seat lost its stock row meanwhile no longer counts: the
-- seat is held afresh.
INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT d.Servicio, d.Butaca, 0, codigo(@Agencia) FROM DivisionTmp d WHERE true
    ON CONFLICT (ServicioId, Butaca) DO UPDATE SET AgenciaStock = excluded.AgenciaStock
 WHERE ServiciosButacas.AgenciaStock IS NULL
    OR NOT EXISTS (SELECT 1 FROM ServiciosButacasVinculo v WHERE v.ServicioId = ServiciosButacas.ServicioId AND v.Butaca = ServiciosButacas.Butaca);
INSERT OR IGNORE INTO ServiciosButacasVinculo (ServicioId, Butaca) SELECT Servicio, Butaca FROM DivisionTmp;
DELETE FROM DivisionTmp;
