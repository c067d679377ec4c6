-- Reads @TextoFecha, a date as the windows show it ("dd/mm/yyyy", a time may
-- follow), and sets @Dia to its ISO day ('YYYY-MM-DD'), NULL when it is none.
SELECT CASE WHEN trim(coalesce(@TextoFecha, '')) GLOB '[0-3][0-9]/[01][0-9]/[12][0-9][0-9][0-9]*'
             AND date(substr(trim(@TextoFecha), 7, 4) || '-' || substr(trim(@TextoFecha), 4, 2) || '-'
                      || substr(trim(@TextoFecha), 1, 2)) IS NOT NULL
            THEN date(substr(trim(@TextoFecha), 7, 4) || '-' || substr(trim(@TextoFecha), 4, 2) || '-'
                      || substr(trim(@TextoFecha), 1, 2)) END AS "@Dia";
