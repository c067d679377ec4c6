-- Servicios_PasajerosInt_Ocupaciones_Existe(@Descripcion)
-- Returns 1 when the occupation exists (compared trimmed, without regard to case).
SELECT 1 AS "@return"
 WHERE EXISTS (SELECT 1 FROM PasajerosIntOcupaciones WHERE upper(Descripcion) = upper(trim(coalesce(@Descripcion, ''))));
SELECT 0 AS "@return";
