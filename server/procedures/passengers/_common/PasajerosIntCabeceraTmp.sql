-- The session's temporary table PasajerosIntCabeceraTmp (the manifest header
-- of the international service a procedure works on, one row), made at its
-- first use.
CREATE TEMP TABLE IF NOT EXISTS PasajerosIntCabeceraTmp (
    Dominio VARCHAR(20), Interno VARCHAR(10), Nacion VARCHAR(40), ConFecha VARCHAR(10), SalidaDe VARCHAR(40),
    EntradaA VARCHAR(40), Por VARCHAR(40), ConsignadoA VARCHAR(60), Conductor1 VARCHAR(60), Conductor2 VARCHAR(60),
    Conductor3 VARCHAR(60), Auxiliar VARCHAR(60), FechaNacC1 VARCHAR(10), FechaNacC2 VARCHAR(10),
    FechaNacC3 VARCHAR(10), FechaNacAux VARCHAR(10), HoraCabecera VARCHAR(5), ChasisNro VARCHAR(30),
    MotorNro VARCHAR(30), TipoDocC1 VARCHAR(40), TipoDocC2 VARCHAR(40), TipoDocC3 VARCHAR(40),
    TipoDocAux VARCHAR(40), SexoC1 VARCHAR(20), SexoC2 VARCHAR(20), SexoC3 VARCHAR(20), SexoAux VARCHAR(20),
    DocumentoC1 VARCHAR(20), DocumentoC2 VARCHAR(20), DocumentoC3 VARCHAR(20), DocumentoAux VARCHAR(20),
    NacionalidadC1 VARCHAR(60), NacionalidadC2 VARCHAR(60), NacionalidadC3 VARCHAR(60), NacionalidadAux VARCHAR(60),
    PaisResidenciaC1 VARCHAR(60), PaisResidenciaC2 VARCHAR(60), PaisResidenciaC3 VARCHAR(60),
    PaisResidenciaAux VARCHAR(60));
