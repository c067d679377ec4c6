-- The tachograph of each bus: its make and who made the last card change
-- (the user, when, and the staff member who changed the card). The card's
-- number and expiry are the bus's (Internos.TarjetaTacografo, VtoTacografo).
CREATE TABLE UnidadesTacografos (
    Empresa        CHAR(3)      NOT NULL,
    Chasis         VARCHAR(30)  NOT NULL,
    Marca          VARCHAR(30)  NOT NULL DEFAULT '',
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME,
    EmpresaLegajo  CHAR(3)      NOT NULL DEFAULT '',
    Legajo         INT,
    PRIMARY KEY (Empresa, Chasis)
);
