-- Prueba_Mensajes()
-- Two messages, a result set, a message after it.
SELECT Texto AS "@print" FROM (SELECT 'uno' AS Texto UNION ALL SELECT 'dos');
SELECT 1 AS Uno;
SELECT 'después' AS "@print";
