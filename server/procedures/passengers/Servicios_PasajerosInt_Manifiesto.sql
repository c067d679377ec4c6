-- Servicios_PasajerosInt_Manifiesto(@Empresa, @Servicio, @Fecha, @Usuario)
-- The manifest of an international service: its stored passengers in their
-- order, with the header's bus, crossing and crew on every row.
@include passengers/_comun/FueraLinea_Clave.sql;
@include passengers/_comun/PasajerosInt_Cabeceras.sql;
SELECT s.Empresa || ' ' || s.Servicio AS "Servicio::varchar(10)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Salida::varchar(16)",
       coalesce(@OrigenNombre, '') AS "Origen::varchar(50)", coalesce(@DestinoNombre, '') AS "Destino::varchar(50)",
       coalesce(h.Dominio, '') AS "Dominio::varchar(20)", coalesce(h.Interno, CAST(s.Interno AS TEXT), '') AS "Interno::varchar(10)",
       coalesce(h.Por, '') AS "Por::varchar(40)", coalesce(h.ConFecha, '') AS "ConFecha::varchar(10)",
       coalesce(h.ConsignadoA, '') AS "ConsignadoA::varchar(60)",
       trim(coalesce(h.Conductor1, '') || CASE WHEN coalesce(h.Conductor2, '') <> '' THEN ' / ' || h.Conductor2 ELSE '' END
            || CASE WHEN coalesce(h.Conductor3, '') <> '' THEN ' / ' || h.Conductor3 ELSE '' END) AS "Conductores::varchar(200)",
       CAST(coalesce(nullif(d.Orden, 0), p.Butaca) AS TEXT) AS "Nro::varchar(4)",
       CASE WHEN p.Boleto LIKE 'M%' THEN '' ELSE p.Boleto END AS "Boleto::varchar(12)", CAST(p.Butaca AS TEXT) AS "Butaca::varchar(4)",
       p.Nombre AS "Pasajero::varchar(60)", trim(p.TipoDoc || ' ' || p.NroDoc) AS "Documento::varchar(30)",
       coalesce((SELECT Descripcion FROM Paises WHERE Pais = p.Nacionalidad), p.Nacionalidad) AS "Nacionalidad::varchar(40)",
       coalesce(strftime('%d/%m/%Y', d.FechaNacimiento), '') AS "Nacimiento::varchar(10)", coalesce(d.Sexo, '') AS "Sexo::varchar(1)",
       coalesce((SELECT Descripcion FROM Paises WHERE Pais = d.PaisResidencia), d.PaisResidencia, '') AS "Residencia::varchar(40)",
       coalesce(d.Ocupacion, '') AS "Ocupacion::varchar(50)"
  FROM Servicios s
  JOIN ServiciosPasajerosInt p ON p.ServicioId = s.ServicioId
  LEFT JOIN ServiciosPasajerosIntDatos d ON d.Identidad = p.Identidad
  LEFT JOIN ServiciosPasajerosIntCabecera h ON h.ServicioId = s.ServicioId
 WHERE s.ServicioId = @ServicioId
 ORDER BY coalesce(nullif(d.Orden, 0), 999), p.Butaca, p.Boleto;
