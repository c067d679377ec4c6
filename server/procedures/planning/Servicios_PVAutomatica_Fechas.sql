-- Servicios_PVAutomatica_Fechas(@Empresa, @Servicio)
-- The days from the first of this month on which a model has services on
-- sale, one row per service: TipoCreacion '' for a service put on sale by
-- hand, 'U' by the automatic sale; then 'D', 'E' and 'A' for the split,
-- occasional and additional services of that day (told by their codes: a
-- letter and the last three characters of the model's, and by the journey
-- of the model's service that day), after the model's own rows of the day.
SELECT codigo(@Empresa) AS "@E", trim(coalesce(@Servicio, '')) AS "@M";
SELECT substr(@M, 2, 3) AS "@Sufijo", date(getdate(), 'start of month') AS "@Primero";
SELECT strftime('%d/%m/%Y', d.Dia) AS "Fecha::varchar(10)", d.TipoCreacion AS "TipoCreacion::varchar(1)"
  FROM (SELECT date(s.Fecha) AS Dia, CASE WHEN s.PuestaAutomatica = 1 THEN 'U' ELSE '' END AS TipoCreacion,
               0 AS Orden, s.Fecha
          FROM Servicios s
         WHERE s.Empresa = @E AND s.Servicio = @M AND s.Estado <> 'SE'
        UNION ALL
        SELECT date(x.Fecha), CASE x.Tipo WHEN 'DE' THEN 'D' WHEN 'EV' THEN 'E' ELSE 'A' END,
               CASE x.Tipo WHEN 'DE' THEN 1 WHEN 'EV' THEN 2 ELSE 3 END, x.Fecha
          FROM Servicios x
         WHERE x.Empresa = @E AND x.Estado <> 'SE'
           AND x.Servicio <> @M AND substr(x.Servicio, 2, 3) = @Sufijo AND (x.Tipo IN ('DE', 'EV') OR x.Refuerzo = 1)
           AND EXISTS (SELECT 1 FROM Servicios o
                        WHERE o.Empresa = @E AND o.Servicio = @M AND date(o.Fecha) = date(x.Fecha)
                          AND o.Recorrido = x.Recorrido)) d
 WHERE d.Dia >= @Primero
 ORDER BY d.Dia, d.Orden, d.Fecha;
