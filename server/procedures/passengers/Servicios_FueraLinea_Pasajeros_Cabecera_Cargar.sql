-- Servicios_FueraLinea_Pasajeros_Cabecera_Cargar(@Empresa, @Servicio, @Fecha)
-- The header window of an off-line passenger list: document types, countries
-- (ISO code and name), legal service types, modalities and clients, one item
-- a row; then the stored header (a new one takes the service's bus and crew)
-- and the countries of the trip's origin and destination.
@include passengers/_common/FueraLinea_Clave.sql;
SELECT Codigo || ' ' || Descripcion AS "TipoDoc::varchar(40)" FROM DocumentosTipos ORDER BY Codigo;
SELECT PaisInt || ' ' || Descripcion AS "Pais::varchar(60)" FROM Paises WHERE PaisInt <> '' ORDER BY Descripcion;
SELECT Codigo || ' ' || Descripcion AS "Tipo::varchar(60)" FROM ServiciosTiposLegales ORDER BY Codigo;
SELECT Codigo || ' ' || Descripcion AS "Modalidad::varchar(60)" FROM ModalidadesPrestacion ORDER BY Codigo;
SELECT Codigo || ' ' || Descripcion AS "Cliente::varchar(60)" FROM ClientesKUV ORDER BY Codigo;
SELECT c.Dominio, c.Interno, c.Nacion, c.ConFecha, c.SalidaDe, c.EntradaA, c.Por, c.ConsignadoA, c.Conductor1, c.Conductor2,
       c.Conductor3, c.Auxiliar, c.FechaNacC1, c.FechaNacC2, c.FechaNacC3, c.FechaNacAux, c.HoraCabecera, c.ChasisNro,
       c.MotorNro, c.TipoDocC1, c.TipoDocC2, c.TipoDocC3, c.TipoDocAux, c.SexoC1, c.SexoC2, c.SexoC3, c.SexoAux, c.DocumentoC1,
       c.DocumentoC2, c.DocumentoC3, c.DocumentoAux, c.NacionalidadC1, c.NacionalidadC2, c.NacionalidadC3, c.NacionalidadAux,
       c.PaisResidenciaC1, c.PaisResidenciaC2, c.PaisResidenciaC3, c.PaisResidenciaAux, c.ServicioLegal, c.ModalidadPrestacion,
       c.Cliente, c.CNRTListaPaxAutom, c.ContenidoTuristico
  FROM ServiciosFueraLineaCabecera c WHERE c.ServicioId = @ServicioId
UNION ALL
SELECT coalesce(i.Patente, ''), coalesce(CAST(i.Interno AS TEXT), ''), '', strftime('%d/%m/%Y', s.Fecha), '', '', '', '',
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer2), ''), '',
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Azafata), ''),
       '01/01/1900', '01/01/1900', '01/01/1900', '01/01/1900', strftime('%H:%M', s.Fecha), coalesce(i.Chasis, ''),
       coalesce((SELECT m.Motor FROM InternosMotores m WHERE m.Empresa = i.Empresa AND m.Interno = i.Interno), ''),
       CASE WHEN s.Chofer1 IS NULL THEN '' ELSE 'DNI' END, CASE WHEN s.Chofer2 IS NULL THEN '' ELSE 'DNI' END, '',
       CASE WHEN s.Azafata IS NULL THEN '' ELSE 'DNI' END, '', '', '', '',
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer2), ''), '',
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Azafata), ''),
       '', '', '', '', '', '', '', '', '', '', '', '0', ''
  FROM Servicios s LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.ServicioId = @ServicioId AND NOT EXISTS (SELECT 1 FROM ServiciosFueraLineaCabecera WHERE ServicioId = @ServicioId);
SELECT coalesce(po.PaisInt, '') AS "CodigoPaisCabeceraOrigen::varchar(2)", coalesce(pd.PaisInt, '') AS "CodigoPaisCabeceraDestino::varchar(2)",
       coalesce(po.Descripcion, '') AS "PaisCabeceraOrigen::varchar(40)", coalesce(pd.Descripcion, '') AS "PaisCabeceraDestino::varchar(40)",
       '' AS "TarjIntIdentificacion::varchar(20)"
  FROM Servicios s
  LEFT JOIN ServiciosFueraLinea f ON f.ServicioId = s.ServicioId
  LEFT JOIN Paradas o ON o.Parada = CAST(nullif(codigo(f.IdaOrigen), '') AS INT)
  LEFT JOIN Paradas d ON d.Parada = CAST(nullif(codigo(f.IdaDestino), '') AS INT)
  LEFT JOIN Paises po ON po.Descripcion = coalesce(o.Pais, 'Argentina')
  LEFT JOIN Paises pd ON pd.Descripcion = coalesce(d.Pais, 'Argentina')
 WHERE s.ServicioId = @ServicioId;
