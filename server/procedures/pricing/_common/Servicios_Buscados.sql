-- Fills ServiciosBuscadosTmp with the services of the board search @Clave (a
-- number), deleted ones left out, of company @EmpresaBuscada ('' any).
@include pricing/_common/ServiciosBuscadosTmp.sql;
DELETE FROM ServiciosBuscadosTmp;
INSERT INTO ServiciosBuscadosTmp (ServicioId, Empresa, Servicio, Fecha, Ori, Des)
SELECT s.ServicioId, s.Empresa, s.Servicio, s.Fecha,
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen ELSE coalesce(po.Abreviatura, '') END,
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaDestino ELSE coalesce(pd.Abreviatura, '') END
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN (SELECT Recorrido, min(Orden) AS Primero, max(Orden) AS Ultimo FROM RecorridosParadas GROUP BY Recorrido) e
         ON e.Recorrido = s.Recorrido
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido AND rpo.Orden = e.Primero
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido AND rpd.Orden = e.Ultimo
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
 WHERE t.Conexion = @Clave AND s.Estado <> 'SE' AND (@EmpresaBuscada = '' OR s.Empresa = @EmpresaBuscada);
