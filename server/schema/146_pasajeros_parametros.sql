-- The fields a rules editor lists for the passengers' data rules, by number.
CREATE TABLE PasajerosParametrosModelos (
    ModeloId            INT          PRIMARY KEY,
    Campo               VARCHAR(30)  NOT NULL UNIQUE,
    Orden               INT          NOT NULL DEFAULT 0
);

-- The passengers' data columns the sale of a company's kind of service shows,
-- in order.
CREATE TABLE PasajerosParametrosVentasColumnas (
    Empresa             CHAR(3)      NOT NULL,
    TipoServicio        CHAR(1)      NOT NULL,
    ModeloId            INT          NOT NULL REFERENCES PasajerosParametrosModelos (ModeloId),
    Visible             CHAR(1)      NOT NULL DEFAULT '1',
    Orden               INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, TipoServicio, ModeloId)
);

-- Who saved a company's rules for a kind of service last, and when.
CREATE TABLE PasajerosParametrosAltas (
    Empresa             CHAR(3)      NOT NULL,
    TipoServicio        CHAR(1)      NOT NULL,
    AltaUsuario         VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha           DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, TipoServicio)
);
