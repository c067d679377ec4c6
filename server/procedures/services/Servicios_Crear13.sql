-- Servicios_Crear13(@Empresa, @Usuario)
-- Creates the dated services of the company's simulation (the company as a
-- combo text) and puts them on sale: each with its model's journey, seat
-- map, class, quality (for a seat map with qualities of its own, the
-- company's quality of the model's legal category), line, group, pool,
-- traffic office, agreed hours and kilometres, active; a pair's two services are paired (the way back is the
-- first service of the return model within three days after the outbound),
-- and the services of two pre-linked models on one day are pre-linked.
-- Each service's history tells its creation and its putting on sale.
-- Returns 0 created; 10 no simulation; 12 some service exists already (none
-- created); 14 a pre-linked model's service lacks its counterpart in the
-- simulation (none created); 11 some journey is disabled: those services
-- are left out, the rest created.
SELECT trim(coalesce(@Usuario, '')) AS "@Alta", upper(trim(coalesce(@Usuario, ''))) AS "@Historia";
SELECT codigo(@Empresa) AS "@Codigo";
SELECT 10 AS "@return"
 WHERE NOT EXISTS (SELECT 1 FROM ModelosSimulacion WHERE Empresa = @Codigo AND Activa = 1 AND ServicioId IS NULL);
SELECT 14 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ModelosSimulacion s
                 JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
                WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL
                  AND NOT EXISTS (SELECT 1 FROM ModelosSimulacion o
                                   WHERE o.Empresa = s.Empresa AND o.Activa = 1 AND date(o.Fecha) = date(s.Fecha)
                                     AND o.Modelo = CASE WHEN pv.Modelo1 = s.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END));
SELECT 12 AS "@return"
 WHERE EXISTS (SELECT 1 FROM ModelosSimulacion s
                 JOIN Servicios x ON x.Empresa = s.Empresa AND x.Servicio = s.Modelo AND date(x.Fecha) = date(s.Fecha)
                WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL);
SELECT count(*) AS "@SinRecorrido"
  FROM ModelosSimulacion s
  JOIN Modelos m ON m.Empresa = s.Empresa AND m.Modelo = s.Modelo
 WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL
   AND NOT EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido);
SELECT coalesce(max(ServicioId), 0) AS "@UltimoAnterior" FROM Servicios;
INSERT INTO Servicios (
    Empresa, Servicio, Fecha, Tipo, Clase, Recorrido, Distribucion, Estado, Llegada, AgenciaTrafico, Linea, Grupo,
    Pool, Calidad, TipoServicio, OrdenSalida, NroOrdenSalida, Anuncio, EsIda, CNRTListaPaxAutom, TarifaTipo,
    CaracteristicaServ, InfoPlantilla, IdOperador, KmsPactados, HorasPactadas, LlevaAzafata, DosConductores,
    AltaFecha, AltaUsuario)
SELECT s.Empresa, s.Modelo, s.Fecha, CASE WHEN m.TipoServicio = 'I' THEN 'IN' ELSE 'NO' END, m.Clase, m.Recorrido,
       m.Distribucion, 'AC',
       datetime(s.Fecha, '+' || (SELECT coalesce(max(h.MinutosSalida), 0) FROM RecorridosHorarios h
                                  WHERE h.Recorrido = m.Recorrido) || ' minutes'),
       m.AgenciaTrafico, m.Linea, m.Grupo, m.Pool, coalesce(m.Calidad, q.Calidad),
       CASE m.TipoServicioLegal WHEN 'TU' THEN 'T' WHEN 'ES' THEN 'E' WHEN 'IN' THEN 'I' ELSE 'P' END,
       m.OrdenSalida,
       CASE WHEN coalesce(o.UtilizaNroOrdenAuto, '0') = '1' AND m.NroOrdenSalida > 0 THEN m.NroOrdenSalida END,
       m.Comentario,
       CASE WHEN m.Vuelta IS NOT NULL AND trim(m.Vuelta) <> '' THEN m.Ida END,
       m.CNRTListaPaxAutom, coalesce(m.TarifaTipo, ''), coalesce(ip.Descripcion, ''), coalesce(m.InfoPlantilla, ''),
       m.IdOperador, CAST(round(m.KmsPactados) AS INT), CAST(round(m.HorasPactadas) AS INT),
       CASE WHEN coalesce(m.Calidad, q.Calidad) IN ('CA', 'CS', 'EJ') THEN 1 ELSE 0 END,
       CASE WHEN m.HorasPactadas > 8 THEN 1 ELSE 0 END,
       getdate(), @Alta
  FROM ModelosSimulacion s
  JOIN Modelos m ON m.Empresa = s.Empresa AND m.Modelo = s.Modelo
  LEFT JOIN Servicios_InfoPlantillas ip ON ip.Empresa = m.Empresa AND ip.Codigo = m.InfoPlantilla
  LEFT JOIN ServiciosEnVentaOpciones o ON o.Empresa = s.Empresa
  -- A model whose seat map carries qualities of its own sells the company's quality of its legal category.
  LEFT JOIN CalidadesServicios q ON q.Empresa = m.Empresa
        AND q.Calidad = (SELECT min(x.Calidad) FROM CalidadesServicios x JOIN CalidadesLegales l ON l.Descripcion = x.CalidadLegal
                          WHERE x.Empresa = m.Empresa AND l.Codigo = m.CalidadLegal)
 WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NULL
   AND EXISTS (SELECT 1 FROM RecorridosParadas rp WHERE rp.Recorrido = m.Recorrido)
 ORDER BY s.Fecha, s.Modelo;
INSERT INTO ServiciosHistoria (ServicioId, Tipo, Fecha, Usuario, Texto)
SELECT ServicioId, 'SE', getdate(), @Historia,
       'Alta desde el modelo ' || Servicio || ' (' || strftime('%d/%m/%Y %H:%M', getdate()) || ' ' || @Historia || ')'
  FROM Servicios WHERE ServicioId > @UltimoAnterior
UNION ALL
SELECT ServicioId, 'AC', getdate(), @Historia, strftime('%d/%m/%Y %H:%M', getdate()) || ' ' || @Historia || ' - Estado IN -> AC'
  FROM Servicios WHERE ServicioId > @UltimoAnterior
 ORDER BY 1, 2 DESC;
UPDATE ModelosSimulacion SET ServicioId = (
    SELECT x.ServicioId FROM Servicios x
     WHERE x.Empresa = ModelosSimulacion.Empresa AND x.Servicio = ModelosSimulacion.Modelo
       AND x.Fecha = ModelosSimulacion.Fecha)
 WHERE Empresa = @Codigo AND Activa = 1 AND ServicioId IS NULL;
-- The pairs: an outbound service takes the first service of its return model within three days.
UPDATE Servicios SET VueltaId = (
    SELECT v.ServicioId FROM Servicios v
      JOIN Modelos m ON m.Empresa = Servicios.Empresa AND m.Modelo = Servicios.Servicio
     WHERE v.Empresa = Servicios.Empresa AND v.Servicio = m.Vuelta AND v.Estado = 'AC'
       AND v.Fecha > Servicios.Fecha AND v.Fecha <= datetime(Servicios.Fecha, '+3 days')
       AND NOT EXISTS (SELECT 1 FROM Servicios o WHERE o.VueltaId = v.ServicioId)
     ORDER BY v.Fecha LIMIT 1)
 WHERE ServicioId IN (SELECT ServicioId FROM ModelosSimulacion WHERE Empresa = @Codigo AND Activa = 1)
   AND EsIda = 1 AND VueltaId IS NULL;
UPDATE Servicios SET VueltaId = (SELECT o.ServicioId FROM Servicios o WHERE o.VueltaId = Servicios.ServicioId LIMIT 1)
 WHERE EsIda = 0 AND VueltaId IS NULL
   AND ServicioId IN (SELECT o.VueltaId FROM Servicios o
                       JOIN ModelosSimulacion s ON s.ServicioId = o.ServicioId
                      WHERE s.Empresa = @Codigo AND s.Activa = 1);
-- The pre-links: the services of two pre-linked models on one day share their coach.
UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = (
    SELECT o.ServicioId FROM ModelosSimulacion s
      JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
      JOIN ModelosSimulacion os ON os.Empresa = s.Empresa AND os.Activa = 1 AND date(os.Fecha) = date(s.Fecha)
                               AND os.Modelo = CASE WHEN pv.Modelo1 = s.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END
      JOIN Servicios o ON o.ServicioId = os.ServicioId
     WHERE s.ServicioId = Servicios.ServicioId)
 WHERE ServicioId IN (SELECT s.ServicioId FROM ModelosSimulacion s
                        JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
                       WHERE s.Empresa = @Codigo AND s.Activa = 1 AND s.ServicioId IS NOT NULL);
UPDATE Servicios SET VinculacionEstado = '' WHERE VinculacionEstado = 'P' AND VinculadoId IS NULL
   AND ServicioId IN (SELECT ServicioId FROM ModelosSimulacion WHERE Empresa = @Codigo AND Activa = 1);
SELECT 11 AS "@return" WHERE @SinRecorrido > 0;
SELECT 0 AS "@return";
