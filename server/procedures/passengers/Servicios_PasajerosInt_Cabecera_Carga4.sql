-- Servicios_PasajerosInt_Cabecera_Carga4(@Empresa, @Servicio, @Fecha)
-- The manifest header of an international service: the document types and
-- the countries ("code name" items), the stored header (its bus and crew
-- taken from the service when none is stored yet), and the international
-- codes and name of the service's head countries.
@include passengers/_comun/FueraLinea_Clave.sql;
@include passengers/_comun/PasajerosInt_Cabeceras.sql;
SELECT Codigo || ' ' || Descripcion AS "TipoDocumento::varchar(40)" FROM DocumentosTipos ORDER BY Codigo;
SELECT PaisInt || ' ' || Descripcion AS "Pais::varchar(60)" FROM Paises WHERE PaisInt <> '' ORDER BY Descripcion;
SELECT h.Dominio, h.Interno, h.Nacion, h.ConFecha, h.SalidaDe, h.EntradaA, h.Por, h.ConsignadoA, h.Conductor1, h.Conductor2,
       h.Conductor3, h.Auxiliar, h.FechaNacC1, h.FechaNacC2, h.FechaNacC3, h.FechaNacAux, h.HoraCabecera, h.ChasisNro, h.MotorNro,
       h.TipoDocC1, h.TipoDocC2, h.TipoDocC3, h.TipoDocAux, h.SexoC1, h.SexoC2, h.SexoC3, h.SexoAux, h.DocumentoC1, h.DocumentoC2,
       h.DocumentoC3, h.DocumentoAux, h.NacionalidadC1, h.NacionalidadC2, h.NacionalidadC3, h.NacionalidadAux, h.PaisResidenciaC1,
       h.PaisResidenciaC2, h.PaisResidenciaC3, h.PaisResidenciaAux
  FROM ServiciosPasajerosIntCabecera h WHERE h.ServicioId = @ServicioId
UNION ALL
SELECT coalesce(i.Patente, ''), coalesce(CAST(i.Interno AS TEXT), ''), 'Argentina', strftime('%d/%m/%Y', s.Fecha),
       coalesce(@OrigenNombre, ''), coalesce(@DestinoNombre, ''), '', '',
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer2), ''), '', '',
       '01/01/1900', '01/01/1900', '01/01/1900', '01/01/1900', strftime('%H:%M', s.Fecha), coalesce(i.Chasis, ''),
       coalesce((SELECT m.Motor FROM InternosMotores m WHERE m.Empresa = i.Empresa AND m.Interno = i.Interno), ''),
       '', '', '', '', '', '', '', '',
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer2), ''), '', '', '', '', '', '', '', '', '', ''
  FROM Servicios s LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.ServicioId = @ServicioId AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosIntCabecera h WHERE h.ServicioId = @ServicioId);
SELECT coalesce((SELECT PaisInt FROM Paises WHERE Pais = @PaisOrigen), '') AS "CodigoPaisCabeceraOrigen::varchar(2)",
       coalesce((SELECT PaisInt FROM Paises WHERE Pais = @PaisDestino), '') AS "CodigoPaisCabeceraDestino::varchar(2)",
       coalesce((SELECT Descripcion FROM Paises WHERE Pais = @PaisOrigen), '') AS "PaisCabeceraOrigen::varchar(40)"
 WHERE @ServicioId IS NOT NULL;
