-- Fares and agencies: fare rates and the entities that hold agreed fares,
-- the columns fare types keep beside their name, extra frequent-passenger
-- points of services, agency commissions per service with their history,
-- the traffic agencies of services and models, the traffic agency of each
-- stop (with countries and provinces), agency groups, and the movement types
-- and entries of the agencies' current accounts.

-- What a fare type keeps besides its code and name (051): annulled, a type of
-- the system (never changed from the client), and who changed it last.
ALTER TABLE Tarifarios_Tipos ADD COLUMN Anulado BIT NOT NULL DEFAULT 0;
ALTER TABLE Tarifarios_Tipos ADD COLUMN Sistema BIT NOT NULL DEFAULT 0;
ALTER TABLE Tarifarios_Tipos ADD COLUMN Usuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE Tarifarios_Tipos ADD COLUMN Fecha DATETIME;

-- Parties that hold agreed fares with a company (unions, universities,
-- corporate customers).
CREATE TABLE TarifasEntidades (
    Empresa        CHAR(3)      NOT NULL,
    Entidad        VARCHAR(5)   NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    PRIMARY KEY (Empresa, Entidad)
);

-- The fare rates of a company by seat quality: the one-way value per
-- kilometre of the stretch (never below Minimo), and the round-trip,
-- open-return and open values as percentages of the one-way value. A payment
-- form, an entity or a selling agency may have rates of their own; blank
-- stands for all of them. TarifaDefault marks the quality's default rate.
CREATE TABLE Tarifas (
    Empresa                 CHAR(3)       NOT NULL,
    Calidad                 CHAR(2)       NOT NULL,
    FormaPago               VARCHAR(4)    NOT NULL DEFAULT '',
    Entidad                 VARCHAR(5)    NOT NULL DEFAULT '',
    Agencia                 CHAR(6)       NOT NULL DEFAULT '',
    ValorKm                 MONEY         NOT NULL,
    Minimo                  MONEY         NOT NULL DEFAULT 0,
    PorcentajeIdaVuelta     DECIMAL(7,2)  NOT NULL DEFAULT 180,
    PorcentajeVueltaAbierta DECIMAL(7,2)  NOT NULL DEFAULT 190,
    PorcentajeAbierto       DECIMAL(7,2)  NOT NULL DEFAULT 0,
    TarifaDefault           BIT           NOT NULL DEFAULT 0,
    TarifaMinimaKm          MONEY         NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Calidad, FormaPago, Entidad, Agencia)
);

-- A promotion of a service (Servicios.Promocion) takes this percentage off
-- its general one-way and round-trip fares.
CREATE TABLE TarifasPromociones (
    Empresa        CHAR(3)       NOT NULL,
    Promocion      VARCHAR(10)   NOT NULL,
    Porcentaje     DECIMAL(5,2)  NOT NULL,
    PRIMARY KEY (Empresa, Promocion)
);

-- Extra frequent-passenger points of a service, and every change of them.
CREATE TABLE ServiciosPuntosAdicionales (
    ServicioId     INT          PRIMARY KEY REFERENCES Servicios (ServicioId),
    Puntos         INT          NOT NULL DEFAULT 0 CHECK (Puntos BETWEEN 0 AND 32000),
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME
);
CREATE TABLE ServiciosPuntosAdicionalesHist (
    Id               INTEGER      PRIMARY KEY,
    ServicioId       INT          NOT NULL REFERENCES Servicios (ServicioId),
    PuntosAnteriores INT          NOT NULL,
    Puntos           INT          NOT NULL,
    Usuario          VARCHAR(20)  NOT NULL,
    Fecha            DATETIME     NOT NULL
);

-- The selling agencies of a company: whether they earn commission on its
-- services unless a service says otherwise, and the surcharge they add.
CREATE TABLE Agencias_Empresas (
    Empresa        CHAR(3)      NOT NULL,
    Agencia        CHAR(6)      NOT NULL REFERENCES Agencias (Agencia),
    Comision       BIT          NOT NULL DEFAULT 1,
    SobreTasa      MONEY        NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Agencia)
);

-- A service's own commission marks.
CREATE TABLE Agencias_Empresas_Servicios (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Agencia        CHAR(6)      NOT NULL,
    Comision       BIT          NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME,
    PRIMARY KEY (ServicioId, Agencia)
);
-- Each save that changed commission marks, of a service or of a service
-- model, with the marks it changed.
CREATE TABLE Agencias_Empresas_Hist (
    Id             INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    ServicioId     INT          REFERENCES Servicios (ServicioId),  -- the service's change
    Modelo         CHAR(4),                                         -- or the model's
    Usuario        VARCHAR(20)  NOT NULL,
    Fecha          DATETIME     NOT NULL,
    CHECK ((ServicioId IS NULL) <> (Modelo IS NULL))
);
CREATE TABLE Agencias_Empresas_HistDet (
    Id             INT          NOT NULL REFERENCES Agencias_Empresas_Hist (Id),
    Agencia        CHAR(6)      NOT NULL,
    ValorAnt       BIT          NOT NULL,
    Valor          BIT          NOT NULL,
    PRIMARY KEY (Id, Agencia)
);

-- The traffic agencies a service or a model is assigned to, besides its own
-- (Servicios.AgenciaTrafico, Modelos.AgenciaTrafico).
CREATE TABLE Servicios_Agencias_Trafico (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Agencia        CHAR(6)      NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME,
    PRIMARY KEY (ServicioId, Agencia)
);
CREATE TABLE Modelos_Agencias_Trafico (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME,
    PRIMARY KEY (Empresa, Modelo, Agencia)
);

-- Countries and their provinces, by code; the stops name them (Paradas.Pais,
-- Paradas.Provincia).
CREATE TABLE Paises (
    Pais           VARCHAR(3)   PRIMARY KEY,
    Descripcion    VARCHAR(40)  NOT NULL UNIQUE
);
CREATE TABLE Provincias (
    Pais           VARCHAR(3)   NOT NULL REFERENCES Paises (Pais),
    Provincia      VARCHAR(3)   NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Pais, Provincia),
    UNIQUE (Pais, Descripcion)
);

-- The traffic agency each stop of a company belongs to.
CREATE TABLE Agencias_Trafico_Paradas (
    Empresa        CHAR(3)      NOT NULL,
    Parada         INT          NOT NULL REFERENCES Paradas (Parada),
    Agencia        CHAR(6)      NOT NULL,
    PRIMARY KEY (Empresa, Parada)
);

-- Named, coloured sets of a company's sales agencies: the groups the model
-- options' closed sections use (made there, or here when they come later),
-- with who changed each last, and their member agencies.
CREATE TABLE IF NOT EXISTS AgenciasGrupos (
    Empresa        CHAR(3)      NOT NULL,
    Grupo          INT          NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    Color          INT          NOT NULL DEFAULT 255,   -- a Windows colour number
    PRIMARY KEY (Empresa, Grupo),
    CHECK (Grupo > 0)
);
ALTER TABLE AgenciasGrupos ADD COLUMN Usuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE AgenciasGrupos ADD COLUMN Fecha DATETIME;
CREATE TABLE Agencias_Grupos_Items (
    Empresa        CHAR(3)      NOT NULL,
    Grupo          INT          NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    PRIMARY KEY (Empresa, Grupo, Agencia),
    FOREIGN KEY (Empresa, Grupo) REFERENCES AgenciasGrupos (Empresa, Grupo)
);

-- The movement types of the agencies' current accounts, per company, with
-- their five switches; a type of the system is never changed from the client.
CREATE TABLE Agencias_Movimientos_Tipos (
    Empresa                 CHAR(3)      NOT NULL,
    Codigo                  VARCHAR(4)   NOT NULL,
    Descripcion             VARCHAR(40)  NOT NULL,
    CtaCte                  BIT          NOT NULL DEFAULT 0,
    CajaAgencia             BIT          NOT NULL DEFAULT 0,
    ModificaSaldo           BIT          NOT NULL DEFAULT 0,
    IngresosExtraordinarios BIT          NOT NULL DEFAULT 0,
    Suma                    BIT          NOT NULL DEFAULT 0,
    Sistema                 BIT          NOT NULL DEFAULT 0,
    Anulado                 BIT          NOT NULL DEFAULT 0,
    AltaFecha               DATETIME,
    AltaUsuario             VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Codigo)
);

-- The entries of an agency's current account with a company: a type that
-- adds (Suma) credits the amount, any other debits it. An entry tied to an
-- agency change names it.
CREATE TABLE Agencias_CtaCte (
    MovimientoId    INTEGER      PRIMARY KEY,
    Empresa         CHAR(3)      NOT NULL,
    Agencia         CHAR(6)      NOT NULL,
    Fecha           DATETIME     NOT NULL,
    Tipo            VARCHAR(4)   NOT NULL,
    Comentario      VARCHAR(200) NOT NULL DEFAULT '',
    Importe         MONEY        NOT NULL,
    Usuario         VARCHAR(20)  NOT NULL,
    AltaFecha       DATETIME     NOT NULL,
    CambioAgenciaId INT,
    FOREIGN KEY (Empresa, Tipo) REFERENCES Agencias_Movimientos_Tipos (Empresa, Codigo)
);
CREATE INDEX Agencias_CtaCte_Agencia ON Agencias_CtaCte (Empresa, Agencia, Fecha);
