-- Off-line services (charters outside the lines): the record of each one
-- beside its dated service, its priced items and the catalogue they come
-- from, its passenger list and list header; and what the international
-- passenger data refers to: countries with their ISO and tax-authority
-- codes, document types, civil states, occupations, the legal service types,
-- modalities and clients of the regulator, and the international
-- passengers of a service with their pre-boarding.

-- The record of an off-line service. Stops and head office hold the combo
-- text (code, blank, name), or a free text in the old format. The service
-- itself keeps seat map, line, quality, class, special mark and end of trip.
CREATE TABLE ServiciosFueraLinea (
    ServicioId          INT          PRIMARY KEY,
    IdaOrigen           VARCHAR(60)  NOT NULL DEFAULT '',
    IdaDestino          VARCHAR(60)  NOT NULL DEFAULT '',
    VueltaOrigen        VARCHAR(60)  NOT NULL DEFAULT '',
    VueltaDestino       VARCHAR(60)  NOT NULL DEFAULT '',
    IdaLlegada          DATETIME,
    VueltaSalida        DATETIME,
    VueltaLlegada       DATETIME,
    Distancia           NUMERIC(12,2) NOT NULL DEFAULT 0,
    Observaciones       VARCHAR(500) NOT NULL DEFAULT '',
    ServiciosenDestino  VARCHAR(60)  NOT NULL DEFAULT '',
    RutasaTomarIda      VARCHAR(60)  NOT NULL DEFAULT '',
    RutasaTomarVuelta   VARCHAR(60)  NOT NULL DEFAULT '',
    GastosConductores   VARCHAR(60)  NOT NULL DEFAULT '',
    Peajes              VARCHAR(60)  NOT NULL DEFAULT '',
    Contratante         VARCHAR(60)  NOT NULL DEFAULT '',
    Contratante2        VARCHAR(60)  NOT NULL DEFAULT '',
    CabeceraTrafico     VARCHAR(60)  NOT NULL DEFAULT '',
    ValorKM             NUMERIC(12,2) NOT NULL DEFAULT 0,
    CodigoAutorizacion  VARCHAR(20)  NOT NULL DEFAULT '',
    Bano                CHAR(1)      NOT NULL DEFAULT '0',
    Radio               CHAR(1)      NOT NULL DEFAULT '0',
    Cafe                CHAR(1)      NOT NULL DEFAULT '0',
    Microfono           CHAR(1)      NOT NULL DEFAULT '0',
    Jugo                CHAR(1)      NOT NULL DEFAULT '0',
    Peliculas           CHAR(1)      NOT NULL DEFAULT '0',
    LiquidosQuimicos    CHAR(1)      NOT NULL DEFAULT '0',
    PapelHigienico      CHAR(1)      NOT NULL DEFAULT '0',
    Modificacion        DATETIME,
    Usuario             VARCHAR(20)  NOT NULL DEFAULT ''
);

-- The catalogue of priced items that off-line services and special-trip
-- contracts share: an extra cost charged by amount or by kilometre.
CREATE TABLE ViajesEspecialesItems (
    Codigo              INT          PRIMARY KEY,
    Descripcion         VARCHAR(50)  NOT NULL,
    CostoAdicional      BIT          NOT NULL DEFAULT 0,
    CalculaPorKilometros BIT         NOT NULL DEFAULT 0,
    ValorKilometro      NUMERIC(12,2) NOT NULL DEFAULT 0,
    ValorImporte        MONEY        NOT NULL DEFAULT 0
);

CREATE TABLE ServiciosFueraLineaItems (
    ServicioFLItemId    INTEGER      PRIMARY KEY,
    ServicioId          INT          NOT NULL,
    Item                INT          NOT NULL REFERENCES ViajesEspecialesItems (Codigo),
    CostoAdicional      CHAR(1)      NOT NULL DEFAULT '0',
    PorKms              CHAR(1)      NOT NULL DEFAULT '0',
    Kilometros          NUMERIC(12,2) NOT NULL DEFAULT 0,
    Importe             MONEY        NOT NULL DEFAULT 0,
    Cantidad            INT          NOT NULL DEFAULT 1
);
CREATE INDEX ServiciosFueraLineaItems_Servicio ON ServiciosFueraLineaItems (ServicioId);

-- Countries: their ISO (international) code and the tax authority's.
ALTER TABLE Paises ADD COLUMN PaisInt CHAR(2) NOT NULL DEFAULT '';
ALTER TABLE Paises ADD COLUMN PaisAFIP VARCHAR(5) NOT NULL DEFAULT '';

CREATE TABLE PaisesISO (
    PaisISO             CHAR(2)      PRIMARY KEY,
    Nombre              VARCHAR(50)  NOT NULL
);

CREATE TABLE DocumentosTipos (
    Codigo              VARCHAR(3)   PRIMARY KEY,
    Descripcion         VARCHAR(30)  NOT NULL
);

CREATE TABLE EstadosCiviles (
    Codigo              CHAR(1)      PRIMARY KEY,
    Descripcion         VARCHAR(20)  NOT NULL
);

CREATE TABLE PasajerosIntOcupaciones (
    Descripcion         VARCHAR(50)  PRIMARY KEY
);

-- The regulator's classification of a service: modality and client.
CREATE TABLE ModalidadesPrestacion (
    Codigo              VARCHAR(4)   PRIMARY KEY,
    Descripcion         VARCHAR(50)  NOT NULL
);
CREATE TABLE ClientesKUV (
    Codigo              VARCHAR(6)   PRIMARY KEY,
    Descripcion         VARCHAR(50)  NOT NULL
);

-- The passenger list of an off-line service, one row per seat sent.
CREATE TABLE ServiciosFueraLineaPasajeros (
    ServicioId          INT          NOT NULL,
    Orden               INT          NOT NULL,
    Butaca              INT          NOT NULL,
    Nombre              VARCHAR(60)  NOT NULL DEFAULT '',
    FechaNacimiento     DATETIME,
    Nacionalidad        VARCHAR(3)   NOT NULL DEFAULT '',
    Ocupacion           VARCHAR(50)  NOT NULL DEFAULT '',
    Sexo                CHAR(1)      NOT NULL DEFAULT '',
    TipoDoc             VARCHAR(3)   NOT NULL DEFAULT '',
    NroDoc              VARCHAR(20)  NOT NULL DEFAULT '',
    PaisResidencia      VARCHAR(3)   NOT NULL DEFAULT '',
    EstadoCivil         CHAR(1)      NOT NULL DEFAULT '',
    Telefono            VARCHAR(30)  NOT NULL DEFAULT '',
    PRIMARY KEY (ServicioId, Butaca)
);

-- The header of an off-line passenger list: bus, manifest route, crew and
-- the regulator's classification, as the header window shows them.
CREATE TABLE ServiciosFueraLineaCabecera (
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
    ServicioLegal       VARCHAR(4)   NOT NULL DEFAULT '',
    ModalidadPrestacion VARCHAR(4)   NOT NULL DEFAULT '',
    Cliente             VARCHAR(6)   NOT NULL DEFAULT '',
    CNRTListaPaxAutom   CHAR(1)      NOT NULL DEFAULT '0',
    ContenidoTuristico  VARCHAR(100) NOT NULL DEFAULT '',
    Modificacion        DATETIME,
    Usuario             VARCHAR(20)  NOT NULL DEFAULT ''
);

-- The international passengers of a service by ticket, with their
-- pre-boarding mark.
CREATE TABLE ServiciosPasajerosInt (
    Identidad           INTEGER      PRIMARY KEY,
    ServicioId          INT          NOT NULL,
    Boleto              VARCHAR(12)  NOT NULL,
    Butaca              INT          NOT NULL DEFAULT 0,
    Nombre              VARCHAR(60)  NOT NULL DEFAULT '',
    TipoDoc             VARCHAR(3)   NOT NULL DEFAULT '',
    NroDoc              VARCHAR(20)  NOT NULL DEFAULT '',
    Nacionalidad        VARCHAR(3)   NOT NULL DEFAULT '',
    Prebase             CHAR(1)      NOT NULL DEFAULT '0',
    PrebaseFecha        DATETIME,
    PrebaseUsuario      VARCHAR(20)  NOT NULL DEFAULT '',
    UNIQUE (ServicioId, Boleto)
);

-- The engine number of a bus, as the passenger-list headers show it.
CREATE TABLE InternosMotores (
    Empresa             CHAR(3)      NOT NULL,
    Interno             INT          NOT NULL,
    Motor               VARCHAR(30)  NOT NULL,
    PRIMARY KEY (Empresa, Interno)
);
