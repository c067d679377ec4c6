-- Servicios_Paradas_Inhab_Servicios2(@Empresa, @Servicio, @FechaDesde, @FechaHasta, @TiempoTipo, @Tiempo, @Alcance, @Opcion, @Usuario)
-- Applies the sections of the earlier stop-closing screen
-- (Servicios_Paradas_Inhab_TmpA) to every departure of the service code
-- between the two dates: the sections each departure has closed for every
-- agency become those the rows name; sections closed for one agency group
-- are kept. The release time (@Tiempo, unit D, H or M) goes to every
-- section with @Alcance 'T', and only to the sections the departure did not
-- have closed with 'N'. The history and the service's events follow.
-- Answers Error and Mensaje.
@include shell/_common/Usuario_Sesion.sql;
@include services/_common/ServiciosParadasInhabTmp.sql;
@include services/_common/SalidasInhabTmp.sql;
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@S", fecha(@FechaDesde) AS "@Desde",
       fecha(@FechaHasta) AS "@Hasta", @UsuarioSesion AS "@U",
       upper(trim(coalesce(@TiempoTipo, ''))) AS "@Tipo", trim(coalesce(@Tiempo, '')) AS "@T",
       upper(trim(coalesce(@Alcance, ''))) AS "@Alcance";
SELECT 1 AS "@refuse", 'La fecha desde debe ser menor o igual que la fecha hasta' AS "@message" WHERE @Hasta < @Desde;
SELECT 2 AS "@refuse", 'La unidad del tiempo de liberación debe ser D, H o M' AS "@message" WHERE @Tipo NOT IN ('D', 'H', 'M');
SELECT 3 AS "@refuse", 'La cantidad del tiempo de liberación no es un número' AS "@message"
 WHERE CAST(CAST(@T AS INT) AS TEXT) <> @T;
SELECT 4 AS "@refuse", 'Debe indicar a qué tramos se aplica el tiempo de liberación' AS "@message" WHERE @Alcance NOT IN ('N', 'T');
SELECT 5 AS "@refuse", 'No hay salidas del servicio ' || @S || ' entre las fechas indicadas' AS "@message"
 WHERE NOT EXISTS (SELECT 1 FROM Servicios WHERE Empresa = @E AND Servicio = @S AND Fecha BETWEEN @Desde AND @Hasta
                      AND Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL);
DELETE FROM SalidasInhabTmp;
DELETE FROM CombinacionesInhabAntesTmp;
INSERT INTO SalidasInhabTmp (ServicioId, Recorrido)
SELECT ServicioId, Recorrido FROM Servicios
 WHERE Empresa = @E AND Servicio = @S AND Fecha BETWEEN @Desde AND @Hasta AND Estado IN ('AC', 'IN') AND Recorrido IS NOT NULL;
INSERT INTO CombinacionesInhabAntesTmp (ServicioId, ParadaOrigen, ParadaDestino, Grupo, TiempoCantidad, TiempoTipo)
SELECT c.ServicioId, c.ParadaOrigen, c.ParadaDestino, c.Grupo, c.TiempoCantidad, c.TiempoTipo
  FROM ServiciosCombinacionesInhab c JOIN SalidasInhabTmp s ON s.ServicioId = c.ServicioId
 WHERE c.Grupo = '0';
SELECT coalesce(max(HistoriaId), 0) AS "@UltimaHistoria" FROM ServiciosCombinacionesInhabHist;
DELETE FROM ServiciosCombinacionesInhab WHERE Grupo = '0' AND ServicioId IN (SELECT ServicioId FROM SalidasInhabTmp);
INSERT OR REPLACE INTO ServiciosCombinacionesInhab (ServicioId, ParadaOrigen, ParadaDestino, Grupo, TiempoCantidad,
                                                    TiempoTipo, AltaUsuario, AltaFecha)
SELECT s.ServicioId, o.Parada, d.Parada, '0',
       CASE WHEN @Alcance = 'N' AND a.ServicioId IS NOT NULL THEN a.TiempoCantidad ELSE CAST(@T AS INT) END,
       CASE WHEN @Alcance = 'N' AND a.ServicioId IS NOT NULL THEN a.TiempoTipo ELSE @Tipo END,
       @U, getdate()
  FROM SalidasInhabTmp s
  JOIN ServiciosParadasInhabTmp t
  JOIN RecorridosParadas o ON o.Recorrido = s.Recorrido AND printf('%03d', o.Parada) = t.Origen
  JOIN RecorridosParadas d ON d.Recorrido = s.Recorrido AND printf('%03d', d.Parada) = t.Destino AND d.Orden > o.Orden
  LEFT JOIN CombinacionesInhabAntesTmp a
         ON a.ServicioId = s.ServicioId AND a.ParadaOrigen = o.Parada AND a.ParadaDestino = d.Parada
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
 WHERE c.Grupo = '0'
   AND NOT EXISTS (SELECT 1 FROM CombinacionesInhabAntesTmp a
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
