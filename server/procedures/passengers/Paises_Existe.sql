-- Paises_Existe(@Pais)
-- Returns 1 when the country code exists, 0 otherwise.
SELECT 1 AS "@return" WHERE EXISTS (SELECT 1 FROM Paises WHERE upper(Pais) = upper(trim(coalesce(@Pais, ''))));
SELECT 0 AS "@return";
