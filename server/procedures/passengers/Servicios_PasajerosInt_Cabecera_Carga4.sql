-- Servicios_PasajerosInt_Cabecera_Carga4(@Empresa, @Servicio, @Fecha)
-- The manifest header of an international service: the document types and
-- the countries ("code name" items), the stored header (its bus and crew
-- taken from the service when none is stored yet), and the international
-- codes and name of the service's head countries.
@include passengers/_common/FueraLinea_Clave.sql;
@include passengers/_common/PasajerosInt_Cabeceras.sql;
@include passengers/_common/PasajerosInt_Cabecera.sql;
SELECT Codigo || ' ' || Descripcion AS "TipoDocumento::varchar(40)" FROM DocumentosTipos ORDER BY Codigo;
SELECT PaisInt || ' ' || Descripcion AS "Pais::varchar(60)" FROM Paises WHERE PaisInt <> '' ORDER BY Descripcion;
SELECT Dominio, Interno, Nacion, ConFecha, SalidaDe, EntradaA, Por, ConsignadoA, Conductor1, Conductor2, Conductor3,
       Auxiliar, FechaNacC1, FechaNacC2, FechaNacC3, FechaNacAux, HoraCabecera, ChasisNro, MotorNro, TipoDocC1,
       TipoDocC2, TipoDocC3, TipoDocAux, SexoC1, SexoC2, SexoC3, SexoAux, DocumentoC1, DocumentoC2, DocumentoC3,
       DocumentoAux, NacionalidadC1, NacionalidadC2, NacionalidadC3, NacionalidadAux, PaisResidenciaC1,
       PaisResidenciaC2, PaisResidenciaC3, PaisResidenciaAux
  FROM PasajerosIntCabeceraTmp;
SELECT coalesce((SELECT PaisInt FROM Paises WHERE Pais = @PaisOrigen), '') AS "CodigoPaisCabeceraOrigen::varchar(2)",
       coalesce((SELECT PaisInt FROM Paises WHERE Pais = @PaisDestino), '') AS "CodigoPaisCabeceraDestino::varchar(2)",
       coalesce((SELECT Descripcion FROM Paises WHERE Pais = @PaisOrigen), '') AS "PaisCabeceraOrigen::varchar(40)"
 WHERE @ServicioId IS NOT NULL;
