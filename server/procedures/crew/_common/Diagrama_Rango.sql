-- The range of a diagram from @FechaDesde and @FechaHasta: day first
-- ('dd/mm/yyyy', the staff and bus diagrams) when @DiaPrimero is 1, else a
-- client date ('mm/dd/yyyy', with an optional 'hh:nn'). Sets @Desde and
-- @Hasta (the first and last minute of the range, ISO) and @Base (the
-- julian day of the range's first day, the diagram's day 0). A value that
-- is not a date gives NULL, and so no rows.
SELECT trim(coalesce(@FechaDesde, '')) AS "@TextoDesde", trim(coalesce(@FechaHasta, '')) AS "@TextoHasta";
SELECT CASE WHEN NOT substr(@TextoDesde, 1, 10) GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]' THEN NULL
            WHEN @DiaPrimero = 1 THEN substr(@TextoDesde, 7, 4) || '-' || substr(@TextoDesde, 4, 2) || '-' || substr(@TextoDesde, 1, 2)
            ELSE substr(@TextoDesde, 7, 4) || '-' || substr(@TextoDesde, 1, 2) || '-' || substr(@TextoDesde, 4, 2) END AS "@DiaDesde",
       CASE WHEN NOT substr(@TextoHasta, 1, 10) GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]' THEN NULL
            WHEN @DiaPrimero = 1 THEN substr(@TextoHasta, 7, 4) || '-' || substr(@TextoHasta, 4, 2) || '-' || substr(@TextoHasta, 1, 2)
            ELSE substr(@TextoHasta, 7, 4) || '-' || substr(@TextoHasta, 1, 2) || '-' || substr(@TextoHasta, 4, 2) END AS "@DiaHasta",
       trim(substr(@TextoDesde, 11)) AS "@HoraDesde", trim(substr(@TextoHasta, 11)) AS "@HoraHasta";
SELECT datetime(date(@DiaDesde) || ' ' || CASE WHEN @HoraDesde GLOB '[0-9]:[0-9][0-9]' THEN '0' || @HoraDesde
                                               WHEN @HoraDesde GLOB '[0-9][0-9]:[0-9][0-9]' THEN @HoraDesde
                                               ELSE '00:00' END || ':00') AS "@Desde",
       datetime(date(@DiaHasta) || ' ' || CASE WHEN @HoraHasta GLOB '[0-9]:[0-9][0-9]' THEN '0' || @HoraHasta
                                               WHEN @HoraHasta GLOB '[0-9][0-9]:[0-9][0-9]' THEN @HoraHasta
                                               ELSE '23:59' END || ':59') AS "@Hasta",
       julianday(date(@DiaDesde)) AS "@Base";
