-- The last two answers of a pre-assignment candidate list over the days @Ini
-- to @Fin (its end excluded): the default state with the first and last
-- day; then the day states other than the default one of company @Emp's
-- staff (with @Parejas 1, of the drivers of its fixed pairs), grouped by
-- person.
SELECT coalesce((SELECT Descripcion FROM PersonalEstados WHERE PorDefecto = 1), '') AS "EstadoDefecto::varchar(30)",
       date(@Ini) AS "FechaDesde::date", date(@Fin, '-1 day') AS "FechaHasta::date";
SELECT e.Legajo AS "Legajo::int", p.Empresa AS "Emp::char(3)", CAST(strftime('%d', e.Fecha) AS INT) AS "Dia::int",
       pe.Color AS "Color::int", e.Estado AS "Estado::char(2)", pe.Descripcion AS "DescEstado::varchar(30)"
  FROM PersonalEstadosDias e
  JOIN Personal p ON p.Legajo = e.Legajo
  JOIN PersonalEstados pe ON pe.Estado = e.Estado
 WHERE pe.PorDefecto = 0 AND e.Fecha >= date(@Ini) AND e.Fecha < date(@Fin)
   AND CASE WHEN @Parejas = 1 THEN e.Legajo IN (SELECT Legajo FROM PersonalParejas WHERE Empresa = @Emp)
            ELSE p.Empresa = @Emp END
 ORDER BY p.Empresa, e.Legajo, e.Fecha;
