-- Servicios_PasajerosInt_Cabecera_DatosChasis(@Chasis)
-- The bus of a chassis number: plate, number and engine number.
SELECT coalesce(Patente, '') AS "Dominio::varchar(10)", CAST(Interno AS TEXT) AS "Interno::varchar(10)",
       Motor AS "Motor Nro::varchar(30)"
  FROM Internos WHERE upper(Chasis) = upper(trim(coalesce(@Chasis, ''))) ORDER BY Empresa;
