-- Prueba_TiposFilas()
-- Rows of every declared column type, with NULLs, empty and padded texts,
-- texts longer than their column and than a read's piece, Windows-1252 and
-- other characters, control characters, dates of no date and mixed values.
DROP TABLE IF EXISTS temp.Prueba_TiposFilasValores;
CREATE TEMP TABLE Prueba_TiposFilasValores (
    Codigo CHAR(5), Nombre VARCHAR(20), Nota TEXT, Entero INT, Chico SMALLINT, Marca BIT,
    Cantidad NUMERIC(10, 2), Tasa DECIMAL(8, 3), Importe MONEY, Medida FLOAT, Simple REAL,
    Alta DATETIME, Dia DATE, Hora TIME, CHK_Activo CHAR(1)
);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59)
INSERT INTO Prueba_TiposFilasValores
SELECT CASE i % 4 WHEN 0 THEN 'AB' WHEN 1 THEN NULL WHEN 2 THEN '' ELSE 'ABCDE' END,
       CASE i % 10 WHEN 0 THEN 'Ñandú' WHEN 1 THEN 'Camión € ‰' WHEN 2 THEN 'Ζεύς 中文 🚌' WHEN 3 THEN NULL
                   WHEN 4 THEN '' WHEN 5 THEN 'a' || char(0) || 'b' WHEN 6 THEN 'x' || char(24) || 'y'
                   WHEN 7 THEN 'un texto más largo que su columna' WHEN 8 THEN '  blancos  ' ELSE 'Fila ' || i END,
       CASE WHEN i = 7 THEN replace(hex(zeroblob(35000)), '0', 'ñ') WHEN i % 3 = 0 THEN NULL ELSE 'Nota ' || i END,
       CASE i % 5 WHEN 0 THEN NULL WHEN 1 THEN -i ELSE i * 1000003 END,
       CASE WHEN i % 6 = 0 THEN NULL ELSE i - 30 END,
       CASE WHEN i % 7 = 0 THEN NULL ELSE i % 2 END,
       CASE WHEN i % 8 = 0 THEN NULL ELSE (i - 30) / 4.0 END,
       CASE WHEN i % 9 = 0 THEN NULL ELSE i / 1000.0 END,
       CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN 1234.5 WHEN 2 THEN -0.05 ELSE i * 100 END,
       CASE i % 5 WHEN 0 THEN NULL WHEN 1 THEN 1e20 WHEN 2 THEN 0.1 + 0.2 WHEN 3 THEN 1.0 / 3 ELSE -i * 1.5 END,
       CASE WHEN i % 3 = 0 THEN NULL ELSE i / 8.0 END,
       CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN '1900-01-01 00:00:00' ELSE printf('2024-%02d-%02d 14:%02d:05', 1 + i % 12, 1 + i % 28, i) END,
       CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN '1900-01-01' ELSE printf('2024-03-%02d', 1 + i % 28) END,
       CASE WHEN i % 4 = 0 THEN NULL ELSE printf('%02d:%02d:05', i % 24, i) END,
       CASE i % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'N' ELSE NULL END
FROM n;
SELECT *, CASE WHEN rowid % 2 = 0 THEN rowid ELSE 'texto ' || rowid END AS Mezcla
FROM Prueba_TiposFilasValores ORDER BY rowid;
