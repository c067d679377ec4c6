-- frmServiciosPasajerosInt_Dsgn10(@Empresa, @Servicio, @Fecha, @Agencia)
-- The international passenger list of a service: one row per ticket sold for
-- it and per passenger added by hand, with the identity data stored; then
-- the countries of residence, document types, nationalities, civil states,
-- manifest kind, occupations, head countries and service identification,
-- the boarding-pass routine parameters, the agency's country and currencies,
-- the Brazilian visa routine and the company and number of the bus.
@include passengers/_common/FueraLinea_Clave.sql;
@include passengers/_common/PasajerosInt_Cabeceras.sql;
WITH Vendidos AS (
    SELECT b.Empresa, b.Boleto, b.Butaca, b.Origen, b.Destino, b.Calidad, b.Importe, b.Agencia, b.FechaVenta, b.Usuario
      FROM Boletos b WHERE b.ServicioId = @ServicioId AND b.Anulado = 0 AND b.Devuelto = 0),
Filas AS (
    SELECT v.Empresa, CAST(v.Boleto AS TEXT) AS Boleto, v.Butaca, v.Origen, v.Destino, v.Calidad, v.Importe, v.Agencia,
           v.FechaVenta, v.Usuario, p.Identidad,
           coalesce(p.Nombre, nullif(trim(coalesce(bp.Apellido, '') || ', ' || coalesce(bp.Nombre, ''), ','), '')) AS Nombre,
           coalesce(p.TipoDoc, '') AS TipoDoc, coalesce(p.NroDoc, bp.NumDocumento, '') AS NroDoc,
           coalesce(p.Nacionalidad, (SELECT pa.Pais FROM Paises pa WHERE pa.Descripcion = bp.Nacionalidad), '') AS Nacionalidad, coalesce(p.Prebase, '0') AS Prebase,
           coalesce(nullif(d.Sexo, ''), bp.Sexo, '') AS Sexo, coalesce(nullif(d.Telefono, ''), bp.Telefono, '') AS Telefono,
           d.Orden, d.FechaNacimiento, d.Ocupacion, d.PaisResidencia, d.EstadoCivil, d.TipoDoc2, d.NroDoc2
      FROM Vendidos v
      LEFT JOIN ServiciosPasajerosInt p ON p.ServicioId = @ServicioId AND p.Boleto = CAST(v.Boleto AS TEXT)
      LEFT JOIN ServiciosPasajerosIntDatos d ON d.Identidad = p.Identidad
      LEFT JOIN BoletosPasajeros bp ON bp.Empresa = v.Empresa AND bp.Boleto = v.Boleto
    UNION ALL
    SELECT s.Empresa, CASE WHEN p.Boleto LIKE 'M%' THEN '' ELSE p.Boleto END, p.Butaca, NULL, NULL, s.Calidad, 0, '', NULL, '',
           p.Identidad, p.Nombre, p.TipoDoc, p.NroDoc, p.Nacionalidad, p.Prebase, coalesce(d.Sexo, ''), coalesce(d.Telefono, ''),
           d.Orden, d.FechaNacimiento, d.Ocupacion, d.PaisResidencia, d.EstadoCivil, d.TipoDoc2, d.NroDoc2
      FROM ServiciosPasajerosInt p JOIN Servicios s ON s.ServicioId = p.ServicioId
      LEFT JOIN ServiciosPasajerosIntDatos d ON d.Identidad = p.Identidad
     WHERE p.ServicioId = @ServicioId
       AND NOT EXISTS (SELECT 1 FROM Boletos b WHERE b.ServicioId = @ServicioId AND b.Anulado = 0 AND b.Devuelto = 0
                                                AND CAST(b.Boleto AS TEXT) = p.Boleto))
SELECT '0' AS "Imp::varchar(1)", f.Prebase AS "Preemb.::varchar(1)", f.Prebase AS "PreembGrabado::varchar(1)",
       CAST(coalesce(nullif(f.Orden, 0), 999) AS TEXT) AS "Nro::varchar(4)", CAST(f.Butaca AS TEXT) AS "But::varchar(4)",
       f.Boleto AS "Boleto::varchar(12)", coalesce(f.Nombre, '') AS "Apellido y Nombre::varchar(60)",
       coalesce(strftime('%d/%m/%Y', f.FechaNacimiento), '') AS "Fecha Nac.::varchar(10)",
       f.Nacionalidad AS "Nacionalidad::varchar(3)", coalesce(f.Ocupacion, '') AS "Ocupación::varchar(50)",
       f.Sexo AS "Sexo::varchar(1)", f.TipoDoc AS "Tipo Doc.::varchar(3)", f.NroDoc AS "Nro. Doc::varchar(20)",
       coalesce(f.TipoDoc2, '') AS "Tipo Doc 2::varchar(3)", coalesce(f.NroDoc2, '') AS "Nro Doc 2::varchar(20)",
       coalesce(f.PaisResidencia, '') AS "Pais Residencia::varchar(3)", f.Telefono AS "Teléfono::varchar(30)",
       coalesce(f.EstadoCivil, '') AS "Estado Civil::varchar(1)", f.Empresa AS "EmpresaBoleto::varchar(3)",
       '' AS "EstadoAnterior::varchar(1)", CAST(coalesce(f.Identidad, 0) AS TEXT) AS "NroPreembarque::varchar(10)",
       coalesce((SELECT Descripcion FROM Paradas WHERE Parada = f.Origen), '') AS "Sube en::varchar(50)",
       coalesce((SELECT Descripcion FROM Paradas WHERE Parada = f.Destino), '') AS "Baja en::varchar(50)",
       f.Agencia AS "Agencia::varchar(6)",
       coalesce(strftime('%d/%m/%Y %H:%M', f.FechaVenta), '') AS "Vendido::varchar(16)", f.Usuario AS "Vendedor::varchar(20)",
       coalesce((SELECT pa.Pais FROM Paradas pd JOIN Paises pa ON pa.Descripcion = pd.Pais WHERE pd.Parada = f.Origen),
                @PaisOrigen, '') AS "CodPaisOrigen::varchar(3)",
       coalesce((SELECT pa.Pais FROM Paradas pd JOIN Paises pa ON pa.Descripcion = pd.Pais WHERE pd.Parada = f.Destino),
                @PaisDestino, '') AS "CodPaisDestino::varchar(3)",
       @Identificacion AS "TarjIntIndentificacion::varchar(30)",
       trim(CASE WHEN instr(coalesce(f.Nombre, ''), ',') > 0 THEN substr(f.Nombre, 1, instr(f.Nombre, ',') - 1)
                 ELSE coalesce(f.Nombre, '') END) AS "ApellidoPasajero::varchar(40)",
       trim(CASE WHEN instr(coalesce(f.Nombre, ''), ',') > 0 THEN substr(f.Nombre, instr(f.Nombre, ',') + 1) ELSE '' END)
           AS "NombrePasajero::varchar(40)",
       coalesce((SELECT Descripcion FROM Calidades WHERE Calidad = f.Calidad), f.Calidad, '') AS "Calidad::varchar(40)",
       coalesce((SELECT Descripcion FROM Paradas WHERE Parada = f.Origen), @OrigenNombre, '') AS "Origen::varchar(50)",
       coalesce((SELECT Descripcion FROM Paradas WHERE Parada = f.Destino), @DestinoNombre, '') AS "Destino::varchar(50)",
       printf('%.2f', coalesce(f.Importe, 0)) AS "Importe::varchar(16)",
       printf('%.2f', round(coalesce(f.Importe, 0) * 0.105 / 1.105, 2)) AS "ImporteIva::varchar(16)",
       @Anuncio AS "Anuncio::varchar(200)", @AnuncioFecha AS "AnuncioFecha::varchar(10)", @AnuncioHora AS "AnuncioHora::varchar(5)",
       '30' AS "AnuncioTiempo::varchar(4)", 'E' AS "AnuncioTipo::varchar(1)"
  FROM Filas f
 ORDER BY coalesce(nullif(f.Orden, 0), 999), f.Butaca, f.Boleto;
SELECT Pais AS "Codigo::varchar(3)", Descripcion FROM Paises ORDER BY Descripcion;
SELECT Codigo AS "Codigo::varchar(3)", Descripcion FROM DocumentosTipos ORDER BY Codigo;
SELECT Pais AS "Codigo::varchar(3)", Descripcion FROM Paises ORDER BY Descripcion;
SELECT Codigo AS "Codigo::varchar(1)", Descripcion FROM EstadosCiviles ORDER BY Codigo;
SELECT '1' AS "TipoManifiesto::varchar(1)";
SELECT Descripcion AS "descripcion::varchar(50)" FROM PasajerosIntOcupaciones ORDER BY Descripcion;
SELECT @PaisOrigen AS "CodigoPaisCabeceraOrigen::varchar(3)", @PaisDestino AS "CodigoPaisCabeceraDestino::varchar(3)",
       @Identificacion AS "TarjIntIdentificacion::varchar(30)"
 WHERE @ServicioId IS NOT NULL;
SELECT 'BPPRE' AS "Codigo::varchar(5)", 'Presentación antes de la salida (minutos)' AS "Descripcion::varchar(50)",
       30.0 AS "ValorReal::float"
UNION ALL SELECT 'BPPUE', 'Puerta de embarque', 1.0;
SELECT a.Pais AS "PaisAgenciaCodigo::varchar(3)", coalesce(p.Descripcion, '') AS "PaisAgenciaDescripcion::varchar(40)",
       a.Moneda AS "MonedaCodigo::varchar(5)", a.MonedaCombinacion AS "MonedaCodigoCombinacion::varchar(5)"
  FROM AgenciasPaisMoneda a LEFT JOIN Paises p ON p.Pais = a.Pais WHERE a.Agencia = trim(coalesce(@Agencia, ''));
SELECT CASE WHEN @PaisOrigen = 'BRA' OR @PaisDestino = 'BRA' THEN 'VisaBrasil' ELSE '' END AS "RutinaVisaBrasil::varchar(20)";
SELECT coalesce(s.EmpresaInterno, '') AS "Empresa::varchar(3)", coalesce(CAST(s.Interno AS TEXT), '') AS "NumeroInterno::varchar(10)"
  FROM Servicios s WHERE s.ServicioId = @ServicioId;
