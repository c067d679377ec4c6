-- Servicios_PasajerosInt_Ocupaciones_Cb()
-- Every occupation, by name.
SELECT Descripcion AS "Descripcion::varchar(50)" FROM PasajerosIntOcupaciones ORDER BY Descripcion;
