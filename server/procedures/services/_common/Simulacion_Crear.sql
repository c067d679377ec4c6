-- Creates and puts on sale the dated services of simulation rows: those
-- of the company @Codigo (every company when it is NULL) whose Activa is
-- @Marca, that name no service yet and whose departure is still to come;
-- each row then names its service.
-- A service takes its model's journey, seat map, class, quality, line,
-- group, pool, traffic office and agreed hours and kilometres; a pair's two
-- services are paired and a pre-link's two are pre-linked; the model's
-- fixed seats and closed sections go with it. Reads @Codigo, @Marca, @Alta
-- (the user for AltaUsuario) and @Historia (for the history); sets
-- @UltimoAnterior (the last ServicioId before the new ones).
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
 WHERE (@Codigo IS NULL OR s.Empresa = @Codigo) AND s.Activa = @Marca AND s.ServicioId IS NULL
   AND s.Fecha > getdate()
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
 WHERE (@Codigo IS NULL OR Empresa = @Codigo) AND Activa = @Marca AND ServicioId IS NULL;
-- The pairs: an outbound service takes the first service of its return model within three days.
UPDATE Servicios SET VueltaId = (
    SELECT v.ServicioId FROM Servicios v
      JOIN Modelos m ON m.Empresa = Servicios.Empresa AND m.Modelo = Servicios.Servicio
     WHERE v.Empresa = Servicios.Empresa AND v.Servicio = m.Vuelta AND v.Estado = 'AC'
       AND v.Fecha > Servicios.Fecha AND v.Fecha <= datetime(Servicios.Fecha, '+3 days')
       AND NOT EXISTS (SELECT 1 FROM Servicios o WHERE o.VueltaId = v.ServicioId)
     ORDER BY v.Fecha LIMIT 1)
 WHERE ServicioId IN (SELECT ServicioId FROM ModelosSimulacion
                      WHERE (@Codigo IS NULL OR Empresa = @Codigo) AND Activa = @Marca)
   AND EsIda = 1 AND VueltaId IS NULL;
UPDATE Servicios SET VueltaId = (SELECT o.ServicioId FROM Servicios o WHERE o.VueltaId = Servicios.ServicioId LIMIT 1)
 WHERE EsIda = 0 AND VueltaId IS NULL
   AND ServicioId IN (SELECT o.VueltaId FROM Servicios o
                       JOIN ModelosSimulacion s ON s.ServicioId = o.ServicioId
                      WHERE (@Codigo IS NULL OR s.Empresa = @Codigo) AND s.Activa = @Marca);
-- The pre-links: the services of two pre-linked models on one day share their coach.
UPDATE Servicios SET VinculacionEstado = 'P', VinculadoId = (
    SELECT o.ServicioId FROM ModelosSimulacion s
      JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
      JOIN ModelosSimulacion os ON os.Empresa = s.Empresa AND os.Activa = @Marca AND date(os.Fecha) = date(s.Fecha)
                               AND os.Modelo = CASE WHEN pv.Modelo1 = s.Modelo THEN pv.Modelo2 ELSE pv.Modelo1 END
      JOIN Servicios o ON o.ServicioId = os.ServicioId
     WHERE s.ServicioId = Servicios.ServicioId)
 WHERE ServicioId IN (SELECT s.ServicioId FROM ModelosSimulacion s
                        JOIN ModelosPreVinculaciones pv ON pv.Empresa = s.Empresa AND s.Modelo IN (pv.Modelo1, pv.Modelo2)
                       WHERE (@Codigo IS NULL OR s.Empresa = @Codigo) AND s.Activa = @Marca AND s.ServicioId IS NOT NULL);
UPDATE Servicios SET VinculacionEstado = '' WHERE VinculacionEstado = 'P' AND VinculadoId IS NULL
   AND ServicioId IN (SELECT ServicioId FROM ModelosSimulacion
                       WHERE (@Codigo IS NULL OR Empresa = @Codigo) AND Activa = @Marca);
@include linking/_common/PreVinculosDeModelos.sql;
@include planning/_common/Modelos_Opciones_AServicios.sql;
