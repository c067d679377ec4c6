-- Servicios_PasajerosInt_CodigoPaisInt(@Pais)
-- The international (ISO) code of a country, given by its own code or its ISO code.
SELECT PaisInt AS "CodigoPaisInt::varchar(2)" FROM Paises
 WHERE PaisInt <> '' AND (upper(PaisInt) = upper(trim(coalesce(@Pais, ''))) OR upper(Pais) = upper(trim(coalesce(@Pais, ''))))
 LIMIT 1;
