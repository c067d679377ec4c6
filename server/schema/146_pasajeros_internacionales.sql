-- International passenger lists: the identity data of each passenger of a
-- service beyond what the pre-boarding keeps, the manifest header of a
-- service (bus, border crossing, consignee and crew), and each company's
-- rules for the passengers' data.

-- The rest of a passenger's identity (ServiciosPasajerosInt holds the
-- ticket, name, first document, nationality and pre-boarding mark).
CREATE TABLE ServiciosPasajerosIntDatos (
    Identidad           INTEGER      PRIMARY KEY,
    Orden               INT          NOT NULL DEFAULT 0,
    FechaNacimiento     DATETIME,
    Ocupacion           VARCHAR(50)  NOT NULL DEFAULT '',
    Sexo                CHAR(1)      NOT NULL DEFAULT '',
    PaisResidencia      VARCHAR(3)   NOT NULL DEFAULT '',
    Telefono            VARCHAR(30)  NOT NULL DEFAULT '',
    EstadoCivil         CHAR(1)      NOT NULL DEFAULT '',
    TipoDoc2            VARCHAR(3)   NOT NULL DEFAULT '',
    NroDoc2             VARCHAR(20)  NOT NULL DEFAULT '',
    Modificacion        DATETIME,
    Usuario             VARCHAR(20)  NOT NULL DEFAULT ''
);

-- The manifest header of a dated international service, as its window
-- shows it (dates as dd/mm/yyyy text, the time as HH:nn).
CREATE TABLE ServiciosPasajerosIntCabecera (
    ServicioId          INT          PRIMARY KEY,
    Dominio             VARCHAR(20)  NOT NULL DEFAULT '',
    Interno             VARCHAR(10)  NOT NULL DEFAULT '',
    Nacion              VARCHAR(40)  NOT NULL DEFAULT '',
    ConFecha            VARCHAR(10)  NOT NULL DEFAULT '',
    SalidaDe            VARCHAR(40)  NOT NULL DEFAULT '',
    EntradaA            VARCHAR(40)  NOT NULL DEFAULT '',
    Por                 VARCHAR(40)  NOT NULL DEFAULT '',
    ConsignadoA         VARCHAR(60)  NOT NULL DEFAULT '',
    Conductor1          VARCHAR(60)  NOT NULL DEFAULT '',
    Conductor2          VARCHAR(60)  NOT NULL DEFAULT '',
    Conductor3          VARCHAR(60)  NOT NULL DEFAULT '',
    Auxiliar            VARCHAR(60)  NOT NULL DEFAULT '',
    FechaNacC1          VARCHAR(10)  NOT NULL DEFAULT '',
    FechaNacC2          VARCHAR(10)  NOT NULL DEFAULT '',
    FechaNacC3          VARCHAR(10)  NOT NULL DEFAULT '',
    FechaNacAux         VARCHAR(10)  NOT NULL DEFAULT '',
    HoraCabecera        VARCHAR(5)   NOT NULL DEFAULT '',
    ChasisNro           VARCHAR(30)  NOT NULL DEFAULT '',
    MotorNro            VARCHAR(30)  NOT NULL DEFAULT '',
    TipoDocC1           VARCHAR(40)  NOT NULL DEFAULT '',
    TipoDocC2           VARCHAR(40)  NOT NULL DEFAULT '',
    TipoDocC3           VARCHAR(40)  NOT NULL DEFAULT '',
    TipoDocAux          VARCHAR(40)  NOT NULL DEFAULT '',
    SexoC1              VARCHAR(20)  NOT NULL DEFAULT '',
    SexoC2              VARCHAR(20)  NOT NULL DEFAULT '',
    SexoC3              VARCHAR(20)  NOT NULL DEFAULT '',
    SexoAux             VARCHAR(20)  NOT NULL DEFAULT '',
    DocumentoC1         VARCHAR(20)  NOT NULL DEFAULT '',
    DocumentoC2         VARCHAR(20)  NOT NULL DEFAULT '',
    DocumentoC3         VARCHAR(20)  NOT NULL DEFAULT '',
    DocumentoAux        VARCHAR(20)  NOT NULL DEFAULT '',
    NacionalidadC1      VARCHAR(60)  NOT NULL DEFAULT '',
    NacionalidadC2      VARCHAR(60)  NOT NULL DEFAULT '',
    NacionalidadC3      VARCHAR(60)  NOT NULL DEFAULT '',
    NacionalidadAux     VARCHAR(60)  NOT NULL DEFAULT '',
    PaisResidenciaC1    VARCHAR(60)  NOT NULL DEFAULT '',
    PaisResidenciaC2    VARCHAR(60)  NOT NULL DEFAULT '',
    PaisResidenciaC3    VARCHAR(60)  NOT NULL DEFAULT '',
    PaisResidenciaAux   VARCHAR(60)  NOT NULL DEFAULT '',
    Modificacion        DATETIME,
    Usuario             VARCHAR(20)  NOT NULL DEFAULT ''
);

-- A company's rules for the passenger data of one kind of service ("I"
-- international) and operation ("V" sale): per field, whether it is
-- required, written in capitals, and the document number's mask.
CREATE TABLE PasajerosParametros (
    Empresa             CHAR(3)      NOT NULL,
    TipoServicio        CHAR(1)      NOT NULL,
    TipoOperacion       CHAR(1)      NOT NULL,
    Campo               VARCHAR(30)  NOT NULL,
    Obligatorio         CHAR(1)      NOT NULL DEFAULT '0',
    Mayusculas          CHAR(1)      NOT NULL DEFAULT '0',
    Formato             VARCHAR(20)  NOT NULL DEFAULT '',
    Orden               INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, TipoServicio, TipoOperacion, Campo)
);

-- The country and the currencies of an agency, for the boarding passes.
CREATE TABLE AgenciasPaisMoneda (
    Agencia             CHAR(6)      PRIMARY KEY,
    Pais                VARCHAR(3)   NOT NULL,
    Moneda              VARCHAR(5)   NOT NULL DEFAULT '$',
    MonedaCombinacion   VARCHAR(5)   NOT NULL DEFAULT 'U$S'
);
