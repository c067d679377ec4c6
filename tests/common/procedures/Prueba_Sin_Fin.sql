-- Prueba_Sin_Fin()
-- A statement that never ends (and holds no rows while it runs).
WITH RECURSIVE Numeros(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Numeros)
SELECT count(*) AS Filas FROM Numeros;
