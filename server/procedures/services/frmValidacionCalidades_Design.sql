-- frmValidacionCalidades_Design(@Empresa, @Servicio, @FechaDesde, @FechaHasta)
-- Design procedure of the quality-change warning: the departures of one
-- service code over the range (ISO or month-first dates), not deleted, each
-- with its seat qualities and, third, the qualities a ticket office holds
-- seats of ('' when none: the quality may be changed).
SELECT 'grdServicios' AS NombreControl;
SELECT strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Fecha ",
       coalesce((SELECT group_concat(Calidad, ', ')
                   FROM (SELECT trim(dc.Calidad) AS Calidad FROM DistribucionesCalidades dc
                          WHERE dc.Empresa = s.Empresa AND dc.Distribucion = s.Distribucion ORDER BY dc.Orden)),
                trim(coalesce(s.Calidad, ''))) AS Calidades,
       coalesce((SELECT group_concat(Calidad, ', ')
                   FROM (SELECT trim(t.Calidad) || ' (' || t.Agencia || ': ' || sum(t.Butacas) || ')' AS Calidad
                           FROM ServiciosCalidadesTaquilla t
                          WHERE t.ServicioId = s.ServicioId AND t.Butacas > 0
                          GROUP BY t.Calidad, t.Agencia ORDER BY t.Calidad, t.Agencia)), '') AS "Modifica (no Taquilla)"
  FROM Servicios s
 WHERE s.Empresa = trim(coalesce(@Empresa, '')) AND s.Servicio = trim(coalesce(@Servicio, ''))
   AND s.Fecha >= fecha(@FechaDesde) AND s.Fecha <= fecha(@FechaHasta) AND s.Estado <> 'SE'
 ORDER BY s.Fecha;
