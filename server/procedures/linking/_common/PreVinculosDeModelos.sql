-- The pre-links of services just made from two pre-linked models (marked
-- pre-linked to each other by the season's creation): one link row per pair,
-- service 1 the first model's, from the model pre-link's stop, and its
-- division: each service holds, as a pre-link's share for the head office
-- agency its model names, the seats its model gives the other (its fixed
-- seats marked 'V'). Reads @Codigo, @Marca (the simulation rows) and @Alta
-- (the user). Sets nothing.
INSERT OR IGNORE INTO ServiciosVinculaciones (Empresa, Servicio1Id, Servicio2Id, Tipo, ParadaDesde, AltaFecha, AltaUsuario)
SELECT a.Empresa, a.ServicioId, b.ServicioId, 'P', pv.ParadaDesde, getdate(), coalesce(@Alta, '')
  FROM ModelosSimulacion s
  JOIN Servicios a ON a.ServicioId = s.ServicioId AND a.VinculacionEstado = 'P'
  JOIN Servicios b ON b.ServicioId = a.VinculadoId AND b.VinculadoId = a.ServicioId
  JOIN ModelosPreVinculaciones pv ON pv.Empresa = a.Empresa AND pv.Modelo1 = a.Servicio AND pv.Modelo2 = b.Servicio
 WHERE (@Codigo IS NULL OR s.Empresa = @Codigo) AND s.Activa = @Marca;
CREATE TEMP TABLE IF NOT EXISTS PreVinculosDeModelosTmp (ServicioId INT, Butaca INT, Agencia TEXT, PRIMARY KEY (ServicioId, Butaca));
DELETE FROM PreVinculosDeModelosTmp;
INSERT OR IGNORE INTO PreVinculosDeModelosTmp (ServicioId, Butaca, Agencia)
SELECT x.ServicioId, CAST(f.Butaca AS INT), f.Agencia
  FROM ModelosSimulacion s
  JOIN Servicios x ON x.ServicioId = s.ServicioId
  JOIN ServiciosVinculaciones v ON x.ServicioId IN (v.Servicio1Id, v.Servicio2Id) AND v.Tipo = 'P'
  JOIN ModelosButacasFijas f ON f.Empresa = x.Empresa AND f.Modelo = x.Servicio AND f.Origen = 'V'
 WHERE (@Codigo IS NULL OR s.Empresa = @Codigo) AND s.Activa = @Marca;
INSERT INTO ServiciosButacas (ServicioId, Butaca, Prioridad, AgenciaStock)
SELECT ServicioId, Butaca, 0, Agencia FROM PreVinculosDeModelosTmp WHERE true
    ON CONFLICT (ServicioId, Butaca) DO UPDATE SET AgenciaStock = excluded.AgenciaStock;
INSERT OR IGNORE INTO ServiciosButacasVinculo (ServicioId, Butaca) SELECT ServicioId, Butaca FROM PreVinculosDeModelosTmp;
DELETE FROM PreVinculosDeModelosTmp;
