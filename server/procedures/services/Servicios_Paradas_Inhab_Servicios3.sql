-- Servicios_Paradas_Inhab_Servicios3(@Empresa, @Servicio, @FechaDesde, @FechaHasta, @Libre1, @Libre2, @Opcion, @Usuario)
-- Applies the session's sections to close (Servicios_Paradas_Inhab_TmpA2)
-- to every departure of the service code between the two dates: each
-- departure's closed sections become those of its journey that the rows
-- name (origin before destination), the ones it had are replaced. Every
-- section closed or opened again goes to the history, and each departure
-- whose sections changed gets an event of its own. Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/ServiciosParadasInhabTmp.sql;
@include services/_common/SalidasInhabTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@FechaDesde) AS "@Desde",
       fecha(@FechaHasta) AS "@Hasta", @UsuarioSesion AS "@U";
SELECT 1 AS "@refuse", 'La fecha desde debe ser menor o igual que la fecha hasta' AS "@message" WHERE @Hasta < @Desde;
SELECT 2 AS "@refuse", 'No hay salidas del servicio ' || @S || ' entre las fechas indicadas' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha BETWEEN @Desde AND @Hasta
                      AND Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL);
DELETE FROM SalidasInhabTmp;
DELETE FROM CombinacionesInhabAntesTmp;
INSERT INTO SalidasInhabTmp (ServicioId, Recorrido)
SELECT ServicioId, Recorrido FROM Servicios
 WHERE Empresa = @E AND Servicio = @S AND Fecha BETWEEN @Desde AND @Hasta AND Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL;
INSERT INTO CombinacionesInhabAntesTmp (ServicioId, ParadaOrigen, ParadaDestino, Grupo, TiempoCantidad, TiempoTipo)
SELECT c.ServicioId, c.ParadaOrigen, c.ParadaDestino, c.Grupo, c.TiempoCantidad, c.TiempoTipo
  FROM ServiciosCombinacionesInhab c JOIN SalidasInhabTmp s ON s.ServicioId = c.ServicioId;
SELECT coalesce(max(HistoriaId), 0) AS "@UltimaHistoria" FROM ServiciosCombinacionesInhabHist;
DELETE FROM ServiciosCombinacionesInhab WHERE ServicioId IN (SELECT ServicioId FROM SalidasInhabTmp);
INSERT OR REPLACE INTO ServiciosCombinacionesInhab (ServicioId, ParadaOrigen, ParadaDestino, Grupo, TiempoCantidad,
                                                    TiempoTipo, AltaUsuario, AltaFecha)
SELECT s.ServicioId, o.Parada, d.Parada, t.Grupo, t.TiempoCantidad, t.TiempoTipo, @U, getdate()
  FROM SalidasInhabTmp s
  JOIN ServiciosParadasInhabTmp t
  JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido AND printf('%03d', o.Parada) = t.Origen
  JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND printf('%03d', d.Parada) = t.Destino AND d.Orden > o.Orden
 ORDER BY t.Numero;
INSERT INTO ServiciosCombinacionesInhabHist (ServicioId, Fecha, Usuario, Accion, ParadaOrigen, ParadaDestino, Grupo,
                                             TiempoCantidad, TiempoTipo)
SELECT a.ServicioId, getdate(), @U, 'H', a.ParadaOrigen, a.ParadaDestino, a.Grupo, a.TiempoCantidad, a.TiempoTipo
  FROM CombinacionesInhabAntesTmp a
 WHERE NOT EXISTS (SELECT 1 FROM ServiciosCombinacionesInhab c
                    WHERE c.ServicioId = a.ServicioId AND c.ParadaOrigen = a.ParadaOrigen AND c.ParadaDestino = a.ParadaDestino
                      AND c.Grupo = a.Grupo AND c.TiempoCantidad = a.TiempoCantidad AND c.TiempoTipo = a.TiempoTipo);
INSERT INTO ServiciosCombinacionesInhabHist (ServicioId, Fecha, Usuario, Accion, ParadaOrigen, ParadaDestino, Grupo,
                                             TiempoCantidad, TiempoTipo)
SELECT c.ServicioId, getdate(), @U, 'I', c.ParadaOrigen, c.ParadaDestino, c.Grupo, c.TiempoCantidad, c.TiempoTipo
  FROM ServiciosCombinacionesInhab c JOIN SalidasInhabTmp s ON s.ServicioId = c.ServicioId
 WHERE NOT EXISTS (SELECT 1 FROM CombinacionesInhabAntesTmp a
                    WHERE a.ServicioId = c.ServicioId AND a.ParadaOrigen = c.ParadaOrigen AND a.ParadaDestino = c.ParadaDestino
                      AND a.Grupo = c.Grupo AND a.TiempoCantidad = c.TiempoCantidad AND a.TiempoTipo = c.TiempoTipo);
INSERT INTO ServiciosHistoria (ServicioId, Fecha, Tipo, Texto, Usuario)
SELECT s.ServicioId, getdate(), 'IP',
       (SELECT count(*) FROM ServiciosCombinacionesInhab c WHERE c.ServicioId = s.ServicioId) || ' tramos inhabilitados',
       @U
  FROM SalidasInhabTmp s
 WHERE EXISTS (SELECT 1 FROM ServiciosCombinacionesInhabHist h
                WHERE h.ServicioId = s.ServicioId AND h.HistoriaId > @UltimaHistoria);
DELETE FROM ServiciosParadasInhabTmp;
DELETE FROM CombinacionesInhabAntesTmp;
SELECT 0 AS Error, '' AS Mensaje;
