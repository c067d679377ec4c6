-- Service models: the regular departures of a company, each with its
-- validity period and its calendar of running days (a weekday mask, a month
-- mask and, for every calendar year of the period, one string of day marks
-- per month); and the holidays the calendars show.

CREATE TABLE Modelos (
    ModeloId       INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Modelo         CHAR(4)      NOT NULL,
    Hora           VARCHAR(5)   NOT NULL,            -- departure 'hh:nn'
    Descripcion    VARCHAR(60)  NOT NULL DEFAULT '',
    Recorrido      INT,
    Distribucion   INT,
    Calidad        CHAR(3),
    Clase          CHAR(3),
    VigenciaDesde  DATETIME     NOT NULL,
    VigenciaHasta  DATETIME     NOT NULL,
    Dias           CHAR(7)      NOT NULL DEFAULT '0000000',       -- Sunday first
    Meses          CHAR(12)     NOT NULL DEFAULT '000000000000',  -- January first
    Estado         CHAR(2)      NOT NULL DEFAULT 'IN',            -- 'AC': active for the simulation
    Anulado        BIT          NOT NULL DEFAULT 0,
    UNIQUE (Empresa, Modelo),
    FOREIGN KEY (Empresa, Distribucion) REFERENCES Distribuciones (Empresa, Distribucion),
    CHECK (length(Dias) = 7 AND NOT Dias GLOB '*[^01]*'),
    CHECK (length(Meses) = 12 AND NOT Meses GLOB '*[^01]*'),
    CHECK (VigenciaDesde <= VigenciaHasta)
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
