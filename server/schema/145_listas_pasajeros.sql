-- The passenger lists for the road authorities: the passenger data of each
-- sold ticket (what the regulator and province exports write), the number
-- the regulator gave a list, the regulator's XML reply to each state of a
-- list, and the passengers a list declared when it was built.

-- The passenger of a sold ticket: the ticket's service, seat and state are
-- the ticket's own (Boletos). EsAbono marks a ticket issued on a pass coupon.
CREATE TABLE BoletosPasajeros (
    Empresa         CHAR(3)      NOT NULL,
    Boleto          INT          NOT NULL,
    Apellido        VARCHAR(40)  NOT NULL DEFAULT '',
    Nombre          VARCHAR(40)  NOT NULL DEFAULT '',
    Email           VARCHAR(80)  NOT NULL DEFAULT '',
    Telefono        VARCHAR(30)  NOT NULL DEFAULT '',
    Domicilio       VARCHAR(100) NOT NULL DEFAULT '',
    TipoDocumento   CHAR(2)      NOT NULL DEFAULT 'DN',
    NumDocumento    VARCHAR(20)  NOT NULL DEFAULT '',
    Sexo            CHAR(1)      NOT NULL DEFAULT '',
    Nacionalidad    VARCHAR(30)  NOT NULL DEFAULT '',
    Menor           CHAR(1)      NOT NULL DEFAULT '0',
    EsAbono         BIT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Boleto),
    FOREIGN KEY (Empresa, Boleto) REFERENCES Boletos (Empresa, Boleto)
);

-- The regulator's document types.
CREATE TABLE TiposDocumentoCNRT (
    TipoDocumento   CHAR(2)      PRIMARY KEY,
    Codigo          INT          NOT NULL,
    Descripcion     VARCHAR(40)  NOT NULL
);

-- The number the regulator gave a list it took.
CREATE TABLE CNRT_ListasNumeros (
    ListaNro        INT          PRIMARY KEY,
    NroCNRT         VARCHAR(20)  NOT NULL
);
ALTER TABLE CNRT_ListasEstados ADD COLUMN XMLResponse TEXT;

-- The passengers a list declared, in the order they were sent.
CREATE TABLE CNRT_ListasPasajeros (
    ListaNro        INT          NOT NULL,
    Orden           INT          NOT NULL,
    Empresa         CHAR(3)      NOT NULL,
    Boleto          INT          NOT NULL,
    PRIMARY KEY (ListaNro, Orden),
    FOREIGN KEY (Empresa, Boleto) REFERENCES BoletosPasajeros (Empresa, Boleto)
);

-- The states of a regulator list (Servicios.CNRTListaEstado).
CREATE TABLE CNRT_ListasEstadosTipos (
    Estado          CHAR(1)      PRIMARY KEY,
    Descripcion     VARCHAR(40)  NOT NULL
);
