-- @Salida: the departure @Fecha as the board's grid holds it (day first,
-- 'dd/mm/yyyy hh:nn'), or a client date.
SELECT CASE WHEN trim(@Fecha) GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]*'
            THEN substr(trim(@Fecha), 7, 4) || '-' || substr(trim(@Fecha), 4, 2) || '-' || substr(trim(@Fecha), 1, 2) || ' '
                 || substr(trim(@Fecha), 12, 5) || ':00'
            ELSE fecha(@Fecha) END AS "@Salida";
