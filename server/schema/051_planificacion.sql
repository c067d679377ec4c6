-- What the planning board and the model editor list and keep beside the
-- models: the journeys each company runs, the lookups of the editor (legal
-- qualities and service types, reimbursement and characteristics templates,
-- fare types, the discounts a company offers), the models' discounts,
-- pre-links, meal types and international list headers, and the planning
-- switches of each company.

-- The journeys a company runs (a pool's corridor may be run by several).
CREATE TABLE RecorridosEmpresas (
    Recorrido      INT          NOT NULL,
    Empresa        CHAR(3)      NOT NULL,
    PRIMARY KEY (Empresa, Recorrido)
);

-- The regulator's service categories (legal qualities); a quality of
-- CalidadesServicios names its category by description.
CREATE TABLE CalidadesLegales (
    Codigo         CHAR(2)      PRIMARY KEY,
    Descripcion    VARCHAR(40)  NOT NULL UNIQUE
);

CREATE TABLE ServiciosTiposLegales (
    Codigo         CHAR(2)      PRIMARY KEY,
    Descripcion    VARCHAR(40)  NOT NULL
);

CREATE TABLE Reintegros_Plantillas (
    Empresa        CHAR(3)      NOT NULL,
    Codigo         VARCHAR(3)   NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Empresa, Codigo)
);

CREATE TABLE Servicios_InfoPlantillas (
    Empresa        CHAR(3)      NOT NULL,
    Codigo         VARCHAR(3)   NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Empresa, Codigo)
);

CREATE TABLE Tarifarios_Tipos (
    Empresa        CHAR(3)      NOT NULL,
    Codigo         VARCHAR(10)  NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Empresa, Codigo)
);

-- The discounts a company offers, and those each model grants.
CREATE TABLE Descuentos (
    Empresa        CHAR(3)      NOT NULL,
    Tipo           VARCHAR(4)   NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    Porcentaje     DECIMAL(5,2) NOT NULL,
    PRIMARY KEY (Empresa, Tipo)
);

CREATE TABLE ModelosDescuentos (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Tipo           VARCHAR(4)   NOT NULL,
    PRIMARY KEY (Empresa, Modelo, Tipo)
);

-- Two models of one company that share one bus from a stop of the first.
-- A model takes part in one pre-link at most.
CREATE TABLE ModelosPreVinculaciones (
    ModelosPreVinculacionId INTEGER PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Modelo1        CHAR(4)      NOT NULL,
    Modelo2        CHAR(4)      NOT NULL,
    ParadaDesde    INT,
    AltaFecha      DATETIME     NOT NULL,
    AltaUsuario    VARCHAR(20)  NOT NULL,
    UNIQUE (Empresa, Modelo1),
    UNIQUE (Empresa, Modelo2),
    CHECK (Modelo1 <> Modelo2)
);

-- Meal types given on a model's sections, by seat class.
CREATE TABLE ModelosViandas (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    OrdenDesde     INT          NOT NULL,
    OrdenHasta     INT          NOT NULL,
    Calidad        CHAR(3)      NOT NULL,
    TipoVianda     VARCHAR(10)  NOT NULL,
    PRIMARY KEY (Empresa, Modelo, OrdenDesde, OrdenHasta, Calidad)
);

-- The header of a model's international passenger list.
CREATE TABLE ModelosPasajerosIntCabecera (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    SalidaDe       VARCHAR(60)  NOT NULL DEFAULT '',
    EntradaA       VARCHAR(60)  NOT NULL DEFAULT '',
    Por            VARCHAR(60)  NOT NULL DEFAULT '',
    ConsignadoA    VARCHAR(60)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Modelo)
);

-- Planning switches of a company: whether a model without a return may be
-- activated or put on sale automatically, and how many days before its end
-- a model's validity raises its alarm.
CREATE TABLE PlanificacionOpciones (
    Empresa              CHAR(3)  PRIMARY KEY,
    PermiteIdaSinVuelta  BIT      NOT NULL DEFAULT 1,
    DiasAlarmaVigencia   INT      NOT NULL DEFAULT 30
);
