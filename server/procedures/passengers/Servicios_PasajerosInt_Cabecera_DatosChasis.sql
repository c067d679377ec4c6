-- Servicios_PasajerosInt_Cabecera_DatosChasis(@Chasis)
-- The bus of a chassis number: plate, number and engine number.
SELECT coalesce(i.Patente, '') AS "Dominio::varchar(10)", CAST(i.Interno AS TEXT) AS "Interno::varchar(10)",
       coalesce(m.Motor, '') AS "Motor Nro::varchar(30)"
  FROM Internos i LEFT JOIN InternosMotores m ON m.Empresa = i.Empresa AND m.Interno = i.Interno
 WHERE upper(i.Chasis) = upper(trim(coalesce(@Chasis, ''))) ORDER BY i.Empresa;
