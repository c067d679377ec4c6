-- Active promotions: the special fare tables of a company, the services each
-- applies to (one table per service at most) and the agencies that sell it.
CREATE TABLE TarifariosEspeciales (
    TarifarioId    INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Nombre         VARCHAR(50)  NOT NULL,
    Porcentaje     DECIMAL(5,2) NOT NULL,
    VigenciaDesde  DATETIME     NOT NULL,
    VigenciaHasta  DATETIME     NOT NULL,
    Activo         CHAR(1)      NOT NULL DEFAULT 'S'
);

CREATE TABLE ServiciosTarifariosEspeciales (
    ServicioId     INT          PRIMARY KEY REFERENCES Servicios (ServicioId),
    TarifarioId    INT          NOT NULL REFERENCES TarifariosEspeciales (TarifarioId),
    Usuario        VARCHAR(20)  NOT NULL,
    Fecha          DATETIME     NOT NULL
);

CREATE TABLE TarifariosEspecialesAgencias (
    TarifarioId    INT          NOT NULL REFERENCES TarifariosEspeciales (TarifarioId),
    Agencia        CHAR(6)      NOT NULL REFERENCES Agencias (Agencia),
    Usuario        VARCHAR(20)  NOT NULL,
    Fecha          DATETIME     NOT NULL,
    PRIMARY KEY (TarifarioId, Agencia)
);
