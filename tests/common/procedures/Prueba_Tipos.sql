-- Prueba_Tipos()
-- One row of every declared column type.
DROP TABLE IF EXISTS temp.Prueba_TiposValores;
CREATE TEMP TABLE Prueba_TiposValores (
    Codigo CHAR(5), Nombre VARCHAR(20), Nota TEXT, Entero INT, Chico SMALLINT, Byte TINYINT,
    Marca BIT, Grande BIGINT, Cantidad NUMERIC(10, 2), Tasa DECIMAL(8, 3), Importe MONEY,
    Medida FLOAT, Simple REAL, Alta DATETIME, Corta SMALLDATETIME, Dia DATE, Hora TIME,
    Foto IMAGE, Bytes VARBINARY(4), Largo VARCHAR(2)
);
INSERT INTO Prueba_TiposValores VALUES (
    'AB', 'Ñandú', 'Nota larga', 42, -7, 200, 1, 5000000000, 3, 1.5, 1234.5, 0.25, 2.5,
    '2024-03-25 14:30:00', '2024-03-25 14:30:00', '2024-03-25', '14:30:05', x'0102', x'FF', 'más largo'
);
SELECT * FROM Prueba_TiposValores;
