-- frmServiciosAsignarVuelta_Design(@Empresa, @FechaLlegada, @Destino, @Origen)
-- The return candidates of an outbound service of @Empresa that arrives at
-- @FechaLlegada: the company's services that leave stop @Destino (the
-- outbound destination) for stop @Origen (its origin) from its arrival up to
-- the company's days for the return (three without options), neither deleted
-- nor an empty positioning run, and not paired. Departures day first.
SELECT codigo(@Empresa) AS "@E", fecha(@FechaLlegada) AS "@Desde",
       CAST(trim(coalesce(@Destino, '')) AS INT) AS "@Sale", CAST(trim(coalesce(@Origen, '')) AS INT) AS "@Llega";
SELECT coalesce((SELECT MaxDiasParaLaVuelta FROM PlanificacionOpciones WHERE Empresa = @E), 3) AS "@Dias";
SELECT s.Servicio AS "Servicio::char(4)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Fecha::varchar(16)",
       CAST(s.Recorrido AS TEXT) AS "Camino::varchar(10)", r.Descripcion AS "Recorrido::varchar(60)",
       coalesce(strftime('%d/%m/%Y %H:%M', s.Llegada), '') AS "Llegada::varchar(16)", coalesce(s.Calidad, '') AS "Cal::char(2)"
  FROM Servicios s
  JOIN Recorridos r ON r.Recorrido = s.Recorrido
 WHERE s.Empresa = @E AND @Desde IS NOT NULL AND s.Fecha >= @Desde AND s.Fecha < datetime(@Desde, '+' || @Dias || ' days')
   AND s.Estado NOT IN ('SE', 'VL') AND s.VueltaId IS NULL
   AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) = @Sale
   AND (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1) = @Llega
 ORDER BY s.Fecha, s.Servicio;
