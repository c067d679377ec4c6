-- What the board's service operations keep: the reimbursement vouchers issued
-- for a service's crew, the staff assigned to stretches of a service (beyond
-- its three roles), the editor generation of off-line services and the stop
-- each company's and agency's empty outbound runs start from.

CREATE TABLE ServiciosReintegrosVales (
    ValeId         INTEGER      PRIMARY KEY,
    ServicioId     INT          NOT NULL,
    Empresa        CHAR(3),
    Legajo         INT          NOT NULL,
    Importe        MONEY        NOT NULL DEFAULT 0,
    Alta           DATETIME     NOT NULL
);
CREATE INDEX ServiciosReintegrosVales_Servicio ON ServiciosReintegrosVales (ServicioId);


-- "1": made by the new-format off-line editor; no row or "0": the old one.
CREATE TABLE ServiciosFueraLineaFormatos (
    ServicioId     INT          PRIMARY KEY,
    FormatoNuevo   CHAR(1)      NOT NULL DEFAULT '1'
);

CREATE TABLE VaciosIdaOrigenes (
    Empresa        CHAR(3)      NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Parada         INT          NOT NULL,
    PRIMARY KEY (Empresa, Agencia)
);
