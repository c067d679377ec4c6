-- Crew pay concepts: the concept types of each company, the templates that
-- group them with their values, the concepts assigned to the crew of a
-- service, the audit revisions a template save hands out, and the agreed
-- hours and kilometres per stop pair of each company (EmpresaId is the row
-- of Empresas, as in the other procedures that take a company's number).

CREATE TABLE Conceptos_Tipos (
    ConceptoTipoID INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas(Empresa),
    Descripcion    VARCHAR(60)  NOT NULL,
    VigenciaDesde  DATETIME,
    VigenciaHasta  DATETIME,
    PorKilometros  BIT          NOT NULL DEFAULT 0,
    PorHoras       BIT          NOT NULL DEFAULT 0,
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    ModUsuario     VARCHAR(20)  NOT NULL DEFAULT '',
    ModFecha       DATETIME,
    CHECK (PorKilometros = 1 OR PorHoras = 1),
    CHECK ((VigenciaDesde IS NULL) = (VigenciaHasta IS NULL)),
    CHECK (VigenciaDesde IS NULL OR VigenciaDesde <= VigenciaHasta)
);
CREATE INDEX Conceptos_Tipos_Empresa ON Conceptos_Tipos (Empresa, Descripcion);

CREATE TABLE Conceptos_Plantillas (
    Id             INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas(Empresa),
    Descripcion    VARCHAR(60)  NOT NULL,
    Observaciones  VARCHAR(255) NOT NULL DEFAULT '',
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    ModUsuario     VARCHAR(20)  NOT NULL DEFAULT '',
    ModFecha       DATETIME
);

CREATE TABLE Conceptos_Plantillas_Items (
    PlantillaId    INT          NOT NULL REFERENCES Conceptos_Plantillas(Id),
    ConceptoTipoID INT          NOT NULL REFERENCES Conceptos_Tipos(ConceptoTipoID),
    ValorKms       DECIMAL(12,2) NOT NULL DEFAULT 0,
    ValorHs        DECIMAL(12,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (PlantillaId, ConceptoTipoID),
    CHECK (ValorKms >= 0 AND ValorHs >= 0)
);

-- A revision handed out by a template's header save: the item calls of that
-- save carry it, and an item call with another revision is refused.
CREATE TABLE Conceptos_Plantillas_Revisiones (
    Revision       VARCHAR(32)  PRIMARY KEY,
    PlantillaId    INT          NOT NULL REFERENCES Conceptos_Plantillas(Id),
    Usuario        VARCHAR(20)  NOT NULL,
    Fecha          DATETIME     NOT NULL
);

-- The concepts a crew member earns on a service (Rol C1, C2 or AZ);
-- PlantillaId tells the ones that came with a template.
CREATE TABLE Conceptos_Servicios_Personal (
    ServicioId     INT          NOT NULL,
    Rol            CHAR(2)      NOT NULL,
    Empresa        CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL,
    ConceptoTipoID INT          NOT NULL REFERENCES Conceptos_Tipos(ConceptoTipoID),
    ValorKms       DECIMAL(12,2) NOT NULL DEFAULT 0,
    ValorHs        DECIMAL(12,2) NOT NULL DEFAULT 0,
    PlantillaId    INT,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME,
    PRIMARY KEY (ServicioId, Rol, Legajo, ConceptoTipoID)
);
CREATE INDEX Conceptos_Servicios_Personal_Tipo ON Conceptos_Servicios_Personal (ConceptoTipoID);

-- Agreed hours and kilometres between two stops of a company. Values are
-- never changed: a new entry replaces an annulled one.
CREATE TABLE Empresas_Paradas_Horas_Pactadas (
    Id             INTEGER      PRIMARY KEY,
    EmpresaId      INT          NOT NULL,
    ParadaOrigen   INT          NOT NULL REFERENCES Paradas(Parada),
    ParadaDestino  INT          NOT NULL REFERENCES Paradas(Parada),
    HorasPactados  DECIMAL(9,2) NOT NULL,
    Comentario     VARCHAR(200) NOT NULL DEFAULT '',
    Anulado        BIT          NOT NULL DEFAULT 0,
    UsuarioId      INT          NOT NULL DEFAULT 0,
    Fecha          DATETIME,
    Modo           INT          NOT NULL DEFAULT 0,
    CHECK (HorasPactados > 0)
);
CREATE INDEX Empresas_Paradas_Horas_Pactadas_Tramo ON Empresas_Paradas_Horas_Pactadas (EmpresaId, ParadaOrigen, ParadaDestino);

CREATE TABLE Empresas_Paradas_Km_Pactados (
    Id             INTEGER      PRIMARY KEY,
    EmpresaId      INT          NOT NULL,
    ParadaOrigen   INT          NOT NULL REFERENCES Paradas(Parada),
    ParadaDestino  INT          NOT NULL REFERENCES Paradas(Parada),
    KmPactados     DECIMAL(9,2) NOT NULL,
    Comentario     VARCHAR(200) NOT NULL DEFAULT '',
    Anulado        BIT          NOT NULL DEFAULT 0,
    UsuarioId      INT          NOT NULL DEFAULT 0,
    Fecha          DATETIME,
    Modo           INT          NOT NULL DEFAULT 0,
    CHECK (KmPactados > 0)
);
CREATE INDEX Empresas_Paradas_Km_Pactados_Tramo ON Empresas_Paradas_Km_Pactados (EmpresaId, ParadaOrigen, ParadaDestino);
