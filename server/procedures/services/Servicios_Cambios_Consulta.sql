-- Servicios_Cambios_Consulta(@Empresa, @FechaDesde, @FechaHasta)
-- The changes made to the services of a company between two moments
-- ('mm/dd/yyyy', the last usually 'mm/dd/yyyy 23:59'), as their history
-- records them, oldest first: when and by whom, the service and its
-- departure ("dd/mm/yyyy hh:nn"), the event and its text. Also the data of
-- the change audit report.
SELECT codigo(@Empresa) AS "@E", fecha(@FechaDesde) AS "@Desde", fecha(@FechaHasta) AS "@Hasta";
SELECT strftime('%d/%m/%Y %H:%M', h.Fecha) AS "Fecha Cambio::varchar(16)",
       s.Servicio AS "Servicio::char(4)",
       strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Fecha::varchar(16)",
       s.Estado AS "Estado::char(2)",
       CASE h.Tipo
         WHEN 'DE' THEN 'Desdoble' WHEN 'AD' THEN 'Adicional' WHEN 'EV' THEN 'Eventual' WHEN 'ER' THEN 'Eventual x Rango'
         WHEN 'TR' THEN 'Reubicación pax' WHEN 'AC' THEN 'Activación' WHEN 'IN' THEN 'Inactivación'
         WHEN 'AU' THEN 'Asignación de Unidades' WHEN 'DU' THEN 'Desasignación de Unidades'
         WHEN 'C1' THEN 'Asignación Conductor 1' WHEN 'C2' THEN 'Asignación Conductor 2' WHEN 'AZ' THEN 'Asignación Auxiliar'
         WHEN 'D1' THEN 'Desasignación Conductor 1' WHEN 'D2' THEN 'Desasignación Conductor 2'
         WHEN 'DZ' THEN 'Desasignación Auxiliar' WHEN 'IP' THEN 'Inhabilitación Paradas'
         WHEN 'PR' THEN 'Priorizacion a la Venta' WHEN 'RP' THEN 'Eliminacion de Prioridad a la Venta'
         WHEN 'CA' THEN 'Calidad' WHEN 'CS' THEN 'Clase de Servicio' WHEN 'OR' THEN 'Nro. Orden de Salida'
         WHEN 'SE' THEN 'Servicio' WHEN 'SV' THEN 'Viandas' WHEN 'HP' THEN 'Horas pactadas' WHEN 'KP' THEN 'Kms. pactados'
         ELSE h.Tipo END AS "Evento::varchar(40)",
       h.Texto AS "Detalle::varchar(255)",
       h.Usuario AS "Usuario::varchar(20)"
  FROM ServiciosHistoria h
  JOIN Servicios s ON s.ServicioId = h.ServicioId
 WHERE s.Empresa = @E AND h.Fecha BETWEEN @Desde AND @Hasta
 ORDER BY h.Fecha, h.HistoriaId;
