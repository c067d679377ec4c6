-- Reads @TextoFecha, a day as the windows type it ('dd/mm/yyyy', and an
-- optional ' hh:nn'), or a client date; sets @FechaLeida (ISO text; NULL
-- for an empty text).
SELECT CASE WHEN trim(coalesce(@TextoFecha, '')) = '' THEN NULL
            WHEN trim(@TextoFecha) GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]*'
            THEN fecha(substr(trim(@TextoFecha), 7, 4) || '-' || substr(trim(@TextoFecha), 4, 2) || '-'
                       || substr(trim(@TextoFecha), 1, 2)
                       || CASE WHEN length(trim(@TextoFecha)) > 10 THEN ' ' || trim(substr(trim(@TextoFecha), 11)) ELSE '' END)
            ELSE fecha(@TextoFecha) END AS "@FechaLeida";
