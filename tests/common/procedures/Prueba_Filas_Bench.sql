-- Prueba_Filas_Bench(@Filas)
-- Rows of twenty mixed columns, for load timings.
WITH RECURSIVE Numeros(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Numeros WHERE n < @Filas)
SELECT n AS Fila, printf('SER%05d', n) AS "Servicio::char(8)", 'ZOL' AS "Empresa::char(3)",
       printf('Terminal %d', n % 300) AS Origen, printf('Terminal %d', (n * 7) % 300) AS Destino,
       printf('2024-%02d-%02d 00:00:00', 1 + n % 12, 1 + n % 28) AS "FE_Salida::datetime",
       printf('%02d:%02d', n % 24, n % 60) AS Hora, 1000 + n % 250 AS Interno,
       printf('Conductor %d', n % 320) AS Conductor, printf('Auxiliar %d', n % 97) AS Auxiliar,
       n % 61 AS Libres, n % 44 AS Vendidos, (n % 1000) / 4.0 AS "DV_02Importe::decimal(10,2)",
       CASE WHEN n % 3 = 0 THEN 'S' ELSE 'N' END AS CB_Confirmado, printf('Calidad %d', n % 5) AS Calidad,
       printf('Ruta %d', n % 40) AS Ruta, printf('Linea %d', n % 12) AS Linea, 'Activo' AS Estado,
       printf('Observación del servicio número %d', n) AS Observaciones, n * 3 AS HD_Clave
FROM Numeros;
