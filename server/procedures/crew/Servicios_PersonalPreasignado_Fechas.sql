-- Servicios_PersonalPreasignado_Fechas(@Empresa, @Servicio, @Desde, @Hasta)
-- The days from Desde to Hasta on which the service code of the company
-- runs, one row per service: TipoCreacion '' put on sale by hand, 'U' by
-- the automatic sale, 'D' a split and 'E' an occasional service of that
-- code; then 'A' for each reinforcement of the day, after the day's other
-- rows.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@E", trim(coalesce(@Servicio, '')) AS "@S",
       date(fecha(@Desde)) AS "@Primero", date(fecha(@Hasta)) AS "@Ultimo";
SELECT strftime('%d/%m/%Y', s.Fecha) AS "Fecha::varchar(10)",
       CASE WHEN s.Refuerzo = 1 THEN 'A' WHEN s.Tipo = 'DE' THEN 'D' WHEN s.Tipo = 'EV' THEN 'E'
            WHEN s.PuestaAutomatica = 1 THEN 'U' ELSE '' END AS "TipoCreacion::varchar(1)"
  FROM Servicios s
 WHERE s.Empresa = @E AND s.Servicio = @S AND s.Estado <> 'SE'
   AND date(s.Fecha) BETWEEN @Primero AND @Ultimo
 ORDER BY date(s.Fecha), s.Refuerzo, s.Fecha;
