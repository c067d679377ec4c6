-- Reads @ServicioId and the names of the service's first and last stops
-- (@OrigenNombre, @DestinoNombre: PasajerosInt_Cabeceras.sql). Leaves in
-- PasajerosIntCabeceraTmp the service's manifest header: the stored one, or,
-- while none is stored, the one proposed from the service (its bus, its crew
-- with their documents, its end stops, its departure). A birth date the
-- proposal lacks is 01/01/1900.
@include passengers/_common/PasajerosIntCabeceraTmp.sql;
DELETE FROM PasajerosIntCabeceraTmp;
INSERT INTO PasajerosIntCabeceraTmp (
    Dominio, Interno, Nacion, ConFecha, SalidaDe, EntradaA, Por, ConsignadoA, Conductor1, Conductor2, Conductor3,
    Auxiliar, FechaNacC1, FechaNacC2, FechaNacC3, FechaNacAux, HoraCabecera, ChasisNro, MotorNro, TipoDocC1,
    TipoDocC2, TipoDocC3, TipoDocAux, SexoC1, SexoC2, SexoC3, SexoAux, DocumentoC1, DocumentoC2, DocumentoC3,
    DocumentoAux, NacionalidadC1, NacionalidadC2, NacionalidadC3, NacionalidadAux, PaisResidenciaC1,
    PaisResidenciaC2, PaisResidenciaC3, PaisResidenciaAux)
SELECT h.Dominio, h.Interno, h.Nacion, h.ConFecha, h.SalidaDe, h.EntradaA, h.Por, h.ConsignadoA, h.Conductor1,
       h.Conductor2, h.Conductor3, h.Auxiliar, h.FechaNacC1, h.FechaNacC2, h.FechaNacC3, h.FechaNacAux,
       h.HoraCabecera, h.ChasisNro, h.MotorNro, h.TipoDocC1, h.TipoDocC2, h.TipoDocC3, h.TipoDocAux, h.SexoC1,
       h.SexoC2, h.SexoC3, h.SexoAux, h.DocumentoC1, h.DocumentoC2, h.DocumentoC3, h.DocumentoAux, h.NacionalidadC1,
       h.NacionalidadC2, h.NacionalidadC3, h.NacionalidadAux, h.PaisResidenciaC1, h.PaisResidenciaC2,
       h.PaisResidenciaC3, h.PaisResidenciaAux
  FROM ServiciosPasajerosIntCabecera h WHERE h.ServicioId = @ServicioId
UNION ALL
SELECT coalesce(i.Patente, ''), coalesce(CAST(i.Interno AS TEXT), ''), 'Argentina', strftime('%d/%m/%Y', s.Fecha),
       coalesce(@OrigenNombre, ''), coalesce(@DestinoNombre, ''), '', '',
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Chofer2), ''), '',
       coalesce((SELECT Apellido || ' ' || Nombres FROM Personal WHERE Legajo = s.Azafata), ''),
       '01/01/1900', '01/01/1900', '01/01/1900', '01/01/1900', strftime('%H:%M', s.Fecha), coalesce(i.Chasis, ''),
       coalesce((SELECT m.Motor FROM InternosMotores m WHERE m.Empresa = i.Empresa AND m.Interno = i.Interno), ''),
       '', '', '', '', '', '', '', '',
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer1), ''),
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Chofer2), ''), '',
       coalesce((SELECT Documento FROM Personal WHERE Legajo = s.Azafata), ''), '', '', '', '', '', '', '', ''
  FROM Servicios s LEFT JOIN Internos i ON i.Empresa = s.EmpresaInterno AND i.Interno = s.Interno
 WHERE s.ServicioId = @ServicioId AND NOT EXISTS (SELECT 1 FROM ServiciosPasajerosIntCabecera h WHERE h.ServicioId = @ServicioId);
