-- Reads @FechaDesde and @FechaHasta as the special-trip windows send them,
-- day first ('dd/mm/yyyy hh:nn', the time optional), and sets @Desde and
-- @Hasta (ISO, the last to its minute's end). A text that is no such date
-- fails as a date conversion does.
SELECT CASE WHEN trim(coalesce(@FechaDesde, '')) GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9]*'
            THEN datetime(substr(trim(@FechaDesde), 7, 4) || '-' || substr(trim(@FechaDesde), 4, 2) || '-'
                          || substr(trim(@FechaDesde), 1, 2) || ' '
                          || coalesce(nullif(trim(substr(trim(@FechaDesde), 11)), ''), '00:00')) END AS "@Desde",
       CASE WHEN trim(coalesce(@FechaHasta, '')) GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9]*'
            THEN datetime(substr(trim(@FechaHasta), 7, 4) || '-' || substr(trim(@FechaHasta), 4, 2) || '-'
                          || substr(trim(@FechaHasta), 1, 2) || ' '
                          || coalesce(nullif(trim(substr(trim(@FechaHasta), 11)), ''), '23:59'), '+59 seconds') END AS "@Hasta";
SELECT 'Conversion failed when converting date and/or time from character string.' AS "@raiserror", 241 AS "@native",
       '22007' AS "@state"
 WHERE @Desde IS NULL OR @Hasta IS NULL
    OR strftime('%d/%m/%Y', @Desde) <> substr(trim(@FechaDesde), 1, 10)
    OR strftime('%d/%m/%Y', @Hasta) <> substr(trim(@FechaHasta), 1, 10);
