-- Distribuciones_Excepciones_Butacas_tmp_Alta(@Piso, @Fila, @Columna, @Texto, @Color, @Calidad)
-- One cell of the exception seat map into the session's seat classes kept
-- for the next bus assignment: a seat (numbered, not a red fixture) with a
-- class is kept under its number; fixtures and seats without class keep
-- nothing. 0 done, 1 when the cell has no place (deck, row or column). A
-- seat kept twice is an error.
@include fleet/_common/DistribucionesExcepcionesTmp.sql;
SELECT 1 AS "@return"
 WHERE trim(coalesce(@Piso, '')) = '' OR coalesce(@Fila, 0) < 1 OR coalesce(@Columna, 0) < 1;
SELECT 0 AS "@return"
 WHERE trim(coalesce(@Color, '')) = '255' OR trim(coalesce(@Calidad, '')) = ''
    OR trim(coalesce(@Texto, '')) = '' OR trim(@Texto) GLOB '*[^0-9]*';
INSERT INTO DistribucionesExcepcionesTmp (Butaca, Calidad) VALUES (CAST(trim(@Texto) AS INT), trim(@Calidad));
SELECT 0 AS "@return";
