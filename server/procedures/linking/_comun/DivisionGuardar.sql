-- Makes the 'V' stock of services @S1 and @S2 what DivisionTmp holds: the
-- seats no longer given away are released (a seat offered first keeps its
-- row), the new ones are held for agency @Agencia. Reads @S1, @S2, @Agencia.
UPDATE ServiciosButacas SET AgenciaStock = NULL, TipoStock = ''
 WHERE TipoStock = 'V' AND ServicioId IN (@S1, @S2)
   AND NOT EXISTS (SELECT 1 FROM DivisionTmp d WHERE d.Servicio = ServiciosButacas.ServicioId AND d.Butaca = ServiciosButacas.Butaca);
DELETE FROM ServiciosButacas
 WHERE ServicioId IN (@S1, @S2) AND AgenciaStock IS NULL AND TipoStock = '' AND Prioridad = 0;
INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock, TipoStock)
SELECT d.Servicio, d.Butaca, 0, codigo(@Agencia), 'V' FROM DivisionTmp d WHERE true
    ON CONFLICT (ServicioId, Butaca) DO UPDATE SET AgenciaStock = excluded.AgenciaStock, TipoStock = 'V'
 WHERE ServiciosButacas.TipoStock <> 'V';
DELETE FROM DivisionTmp;
