-- Servicios_PasajerosInt_Manifiesto(@Empresa, @Servicio, @Fecha, @Usuario)
-- The manifest of an international service: its stored passengers in their
-- order, with the header on every row: the bus, the border crossing, the
-- consignee and the crew as stored, or as the header window proposes them
-- while none is stored. A value the header lacks is a dash, so no sentence
-- of the manifest reads empty.
@include passengers/_common/FueraLinea_Clave.sql;
@include passengers/_common/PasajerosInt_Cabeceras.sql;
@include passengers/_common/PasajerosInt_Cabecera.sql;
SELECT coalesce(nullif(trim(h.Dominio), ''), '-') AS "@Dominio", coalesce(nullif(trim(h.Interno), ''), '-') AS "@Interno",
       coalesce(nullif(trim(h.Nacion), ''), '-') AS "@Nacion", coalesce(nullif(trim(h.ChasisNro), ''), '-') AS "@Chasis",
       coalesce(nullif(trim(h.MotorNro), ''), '-') AS "@Motor", coalesce(nullif(trim(h.SalidaDe), ''), '-') AS "@SalidaDe",
       coalesce(nullif(trim(h.EntradaA), ''), '-') AS "@EntradaA", coalesce(nullif(trim(h.Por), ''), '-') AS "@Por",
       coalesce(nullif(trim(h.ConFecha), ''), '-') AS "@ConFecha", coalesce(nullif(trim(h.HoraCabecera), ''), '-') AS "@Hora",
       coalesce(nullif(trim(h.ConsignadoA), ''), '-') AS "@ConsignadoA",
       coalesce(nullif(trim(h.Auxiliar), ''), '-') AS "@Auxiliar",
       coalesce(nullif(trim(trim(h.Conductor1) || CASE WHEN trim(h.Conductor2) <> '' THEN ' / ' || trim(h.Conductor2) ELSE '' END
                            || CASE WHEN trim(h.Conductor3) <> '' THEN ' / ' || trim(h.Conductor3) ELSE '' END, ' /'), ''), '-')
           AS "@Conductores"
  FROM PasajerosIntCabeceraTmp h;
SELECT s.Empresa || ' ' || s.Servicio AS "Servicio::varchar(10)", strftime('%d/%m/%Y %H:%M', s.Fecha) AS "Salida::varchar(16)",
       coalesce(nullif(@OrigenNombre, ''), '-') AS "Origen::varchar(50)", coalesce(nullif(@DestinoNombre, ''), '-') AS "Destino::varchar(50)",
       CAST(count(*) OVER () AS TEXT) AS "Pasajeros::varchar(4)",
       coalesce(@Dominio, '-') AS "Dominio::varchar(20)", coalesce(@Interno, '-') AS "Interno::varchar(10)",
       coalesce(@Nacion, '-') AS "Nacion::varchar(40)", coalesce(@Chasis, '-') AS "ChasisNro::varchar(30)",
       coalesce(@Motor, '-') AS "MotorNro::varchar(30)",
       coalesce(@Dominio, '-') || '|' || coalesce(@Interno, '-') || '|' || coalesce(@Chasis, '-') AS "Unidad::varchar(80)",
       coalesce(@SalidaDe, '-') AS "SalidaDe::varchar(40)", coalesce(@EntradaA, '-') AS "EntradaA::varchar(40)",
       coalesce(@Por, '-') AS "Por::varchar(40)", coalesce(@ConFecha, '-') AS "ConFecha::varchar(10)",
       coalesce(@Hora, '-') AS "HoraCruce::varchar(5)", coalesce(@ConsignadoA, '-') AS "ConsignadoA::varchar(60)",
       coalesce(@SalidaDe, '-') || '|' || coalesce(@Por, '-') || '|' || coalesce(@ConFecha, '-') AS "Cruce::varchar(100)",
       coalesce(@Conductores, '-') AS "Conductores::varchar(200)", coalesce(@Auxiliar, '-') AS "Auxiliar::varchar(60)",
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
 WHERE s.ServicioId = @ServicioId
 ORDER BY coalesce(nullif(d.Orden, 0), 999), p.Butaca, p.Boleto;
