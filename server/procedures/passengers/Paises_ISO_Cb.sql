-- Paises_ISO_Cb()
-- The ISO countries: code, a blank and the name.
SELECT PaisISO || ' ' || Nombre AS "Pais::varchar(60)" FROM PaisesISO ORDER BY PaisISO;
