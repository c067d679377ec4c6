-- Service models: the regular departures of a company, each with its
-- validity period and its calendar of running days (a weekday mask, a month
-- mask and, for every calendar year of the period, one string of day marks
-- per month); and the holidays the calendars show.

-- A model's codes are those of the lists the editor offers: the service
-- quality (none when the seat map carries qualities of its own), the legal
-- quality and legal service type, the service type P/N/I/M and its province
-- (a region), the carrier company, the reimbursement and characteristics
-- templates, line, pool, group, class and fare type. Estado is the
-- simulation state ('AC' active); annulment is independent of it. Ida and
-- Vuelta pair an outbound model with its return (each half names the other).
CREATE TABLE Modelos (
    ModeloId       INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Modelo         CHAR(4)      NOT NULL,
    Hora           VARCHAR(5)   NOT NULL,            -- departure 'hh:nn'
    Descripcion    VARCHAR(60)  NOT NULL DEFAULT '',
    Recorrido      INT,
    Distribucion   INT,
    Calidad        CHAR(2),
    CalidadLegal   CHAR(2),
    Clase          CHAR(3),
    TipoServicio   CHAR(1)      NOT NULL DEFAULT 'N',
    Provincia      CHAR(3),
    EmpresaTransportista CHAR(3),
    Comentario     VARCHAR(200) NOT NULL DEFAULT '',  -- "Se anuncia a"
    VigenciaDesde  DATETIME     NOT NULL,
    VigenciaHasta  DATETIME     NOT NULL,
    Dias           CHAR(7)      NOT NULL DEFAULT '0000000',       -- Sunday first
    Meses          CHAR(12)     NOT NULL DEFAULT '000000000000',  -- January first
    HorasPactadas  DECIMAL(9,2) NOT NULL DEFAULT 0,
    KmsPactados    DECIMAL(9,2) NOT NULL DEFAULT 0,
    PlantillaReintegro VARCHAR(3),
    Linea          CHAR(4),
    RestringirPorcentaje DECIMAL(5,2) NOT NULL DEFAULT 0,
    TipoServicioLegal CHAR(2),
    Pool           VARCHAR(6),
    InfoPlantilla  VARCHAR(3),
    Grupo          VARCHAR(6),
    PuntosAPF      INT          NOT NULL DEFAULT 0,
    Fijo           BIT          NOT NULL DEFAULT 0,
    OrdenSalida    VARCHAR(20)  NOT NULL DEFAULT '',
    CodigoCNRT     INT          NOT NULL DEFAULT 0,
    Catering       INT          NOT NULL DEFAULT 1,
    CNRTListaPaxAutom BIT       NOT NULL DEFAULT 0,
    TarifaTipo     VARCHAR(10),
    IdOperador     VARCHAR(5)   NOT NULL DEFAULT '',
    NroOrdenSalida INT          NOT NULL DEFAULT 0,
    AgenciaTrafico CHAR(6),                          -- the traffic office of its first stop
    Estado         CHAR(2)      NOT NULL DEFAULT 'IN',
    Anulado        BIT          NOT NULL DEFAULT 0,
    BajaFecha      DATETIME,
    BajaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    BajaComentario VARCHAR(200) NOT NULL DEFAULT '',
    Ida            BIT          NOT NULL DEFAULT 0,
    Vuelta         CHAR(4),
    PVAutomatica   BIT          NOT NULL DEFAULT 0,
    AltaFecha      DATETIME,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    ModifFecha     DATETIME,
    ModifUsuario   VARCHAR(20)  NOT NULL DEFAULT '',
    UNIQUE (Empresa, Modelo),
    FOREIGN KEY (Empresa, Distribucion) REFERENCES Distribuciones (Empresa, Distribucion),
    CHECK (length(Dias) = 7 AND NOT Dias GLOB '*[^01]*'),
    CHECK (length(Meses) = 12 AND NOT Meses GLOB '*[^01]*'),
    CHECK (VigenciaDesde <= VigenciaHasta),
    CHECK (TipoServicio IN ('P', 'N', 'I', 'M')),
    CHECK (PuntosAPF BETWEEN 0 AND 10000)
);

-- One row per calendar year of a model's period: character d of MesNN is day
-- d of month NN ("1": the model runs); days a month lacks are "0".
CREATE TABLE ModelosPeriodos (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Anio           INT          NOT NULL,
    Mes01 CHAR(31) NOT NULL, Mes02 CHAR(31) NOT NULL, Mes03 CHAR(31) NOT NULL, Mes04 CHAR(31) NOT NULL,
    Mes05 CHAR(31) NOT NULL, Mes06 CHAR(31) NOT NULL, Mes07 CHAR(31) NOT NULL, Mes08 CHAR(31) NOT NULL,
    Mes09 CHAR(31) NOT NULL, Mes10 CHAR(31) NOT NULL, Mes11 CHAR(31) NOT NULL, Mes12 CHAR(31) NOT NULL,
    PRIMARY KEY (Empresa, Modelo, Anio),
    FOREIGN KEY (Empresa, Modelo) REFERENCES Modelos (Empresa, Modelo)
);

CREATE TABLE Feriados (
    Fecha          DATE         PRIMARY KEY,
    Descripcion    VARCHAR(60)  NOT NULL
);
