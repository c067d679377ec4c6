-- NotificacionPlataforma_Reporte(@Conexion)
-- The platform entry and exit notices of the services a search of the board
-- wrote under its key: by company, departure, service and notice time.
SELECT v.Empresa, v.EmpresaNombre, v.Codigo AS Servicio, v.Salida, v.Origen || ' - ' || v.Destino AS Recorrido,
       CASE n.Tipo WHEN 'I' THEN 'Ingreso' ELSE 'Egreso' END AS Tipo, n.Plataforma,
       strftime('%d/%m/%Y %H:%M', n.Fecha) AS Notificado, n.Usuario
  FROM ServiciosReporteTablero v
  JOIN ServiciosNotificacionesPlataforma n ON n.ServicioId = v.ServicioId
 WHERE v.Conexion = CAST(trim(coalesce(@Conexion, '')) AS INT)
 ORDER BY v.Empresa, v.FechaOrden, v.Codigo, n.Fecha, n.NotificacionId;
