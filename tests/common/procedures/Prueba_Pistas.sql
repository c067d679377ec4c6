-- Prueba_Pistas()
-- Column types from alias hints and, without them, from the values.
SELECT 12.5 AS "Importe::money", '2024-03-25 14:30:00' AS "Salida::datetime", 'X' AS "Codigo::char(3)",
       7 AS Entero, 5000000000 AS Grande, 2.5 AS Real, 'abc' AS Texto, x'00FF' AS Blob, NULL AS Nada;
SELECT 1 AS Mezcla UNION ALL SELECT 'doce' UNION ALL SELECT 2.5;
