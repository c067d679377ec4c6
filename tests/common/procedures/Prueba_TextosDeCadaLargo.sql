-- Prueba_TextosDeCadaLargo()
-- 6,000 rows of three columns: an ASCII text and one of Windows-1252
-- characters of every length from 0 to 40, by the row's number.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999)
SELECT i AS Fila,
       substr('abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ', 1, i % 41) AS Ascii,
       substr('ñáé€‰íóúÑÁÉÍÓÚüÜ¿¡ºª·çÇàèìòùâêîôûäëïöÿ', 1, (i * 7) % 41) AS Acentos
FROM n;
