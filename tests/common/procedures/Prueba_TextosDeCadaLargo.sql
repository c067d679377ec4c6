-- Prueba_TextosDeCadaLargo()
-- 6,000 rows of five columns: the row's number, a length from 0 to 40 by
-- it, an ASCII text and one of Windows-1252 characters of every length, and
-- an ASCII one with a NUL, a CAN or a tab at every place.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999)
SELECT i AS Fila, i % 41 AS Largo,
       substr('abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ', 1, i % 41) AS Ascii,
       substr('ñáé€‰íóúÑÁÉÍÓÚüÜ¿¡ºª·çÇàèìòùâêîôûäëïöÿ', 1, (i * 7) % 41) AS Acentos,
       CASE WHEN i % 41 = 0 THEN ''
            ELSE substr('abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ', 1, (i / 41) % (i % 41))
                 || char(CASE i % 3 WHEN 0 THEN 0 WHEN 1 THEN 24 ELSE 9 END)
                 || substr('abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ', 1, i % 41 - (i / 41) % (i % 41) - 1) END AS Controles
FROM n;
