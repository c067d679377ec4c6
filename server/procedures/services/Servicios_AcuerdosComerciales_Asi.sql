-- Servicios_AcuerdosComerciales_Asi(@Empresa, @Servicio, @Fecha, @Pool)
-- Sets the pool (commercial agreement) of a dated service; the pool comes
-- as its code's first three characters, an empty code takes it off.
-- Answers Error and Mensaje.
@include services/_common/Servicio_Asignado.sql;
SELECT trim(coalesce(@Pool, '')) AS "@P";
SELECT (SELECT min(Pool) FROM Pools WHERE @P <> '' AND substr(Pool, 1, 3) = @P) AS "@Codigo",
       (SELECT count(*) FROM Pools WHERE @P <> '' AND substr(Pool, 1, 3) = @P) AS "@Cuantos";
SELECT 2 AS "@refuse", 'No existe el pool ' || @P AS "@message" WHERE @P <> '' AND @Cuantos = 0;
SELECT 3 AS "@refuse", 'Hay más de un pool que empieza con ' || @P AS "@message" WHERE @Cuantos > 1;
UPDATE Servicios SET Pool = coalesce(@Codigo, '') WHERE ServicioId = @Id;
SELECT 0 AS Error, '' AS Mensaje;
