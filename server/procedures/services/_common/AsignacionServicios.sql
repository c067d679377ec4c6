-- Reads and sets no variable. Makes the session's view AsignacionServiciosTmp:
-- the services of this connection's last board search
-- (Servicios_Grilla_TmpGrabar12) that are not deleted, with their company,
-- code, day, departure, ends and state as the bulk dialogs list them, and
-- the columns they work on.
CREATE TEMP VIEW IF NOT EXISTS AsignacionServiciosTmp AS
SELECT s.ServicioId, s.Empresa, s.Servicio, s.Fecha,
       CASE CAST(strftime('%w', s.Fecha) AS INT) WHEN 0 THEN 'Dom' WHEN 1 THEN 'Lun' WHEN 2 THEN 'Mar' WHEN 3 THEN 'Mié'
            WHEN 4 THEN 'Jue' WHEN 5 THEN 'Vie' ELSE 'Sáb' END AS Dia,
       strftime('%d/%m/%Y', s.Fecha) AS FechaTexto, strftime('%H:%M', s.Fecha) AS Hora,
       coalesce(po.Abreviatura, substr(s.FueraLineaOrigen, 1, 10), '') AS Ori,
       coalesce(pd.Abreviatura, substr(s.FueraLineaDestino, 1, 10), '') AS Des,
       s.Estado, s.Calidad, s.Linea, s.Pool, s.Grupo, s.Clase, s.InfoPlantilla, s.PlantillaReintegros, s.Catering,
       s.CodigoIdentificacion, s.HorasPactadas, s.KmsPactados, s.OrdenSalida
  FROM ServiciosGrillaTmp t
  JOIN Servicios s ON s.ServicioId = t.ServicioId
  LEFT JOIN RecorridosParadas rpo ON rpo.Recorrido = s.Recorrido
       AND rpo.Orden = (SELECT min(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas po ON po.Parada = rpo.Parada
  LEFT JOIN RecorridosParadas rpd ON rpd.Recorrido = s.Recorrido
       AND rpd.Orden = (SELECT max(Orden) FROM RecorridosParadas WHERE Recorrido = s.Recorrido)
  LEFT JOIN Paradas pd ON pd.Parada = rpd.Parada
 WHERE t.Conexion = (SELECT max(Conexion) FROM ServiciosGrillaBusquedas WHERE Sesion = sesion())
   AND s.Estado <> 'SE';
