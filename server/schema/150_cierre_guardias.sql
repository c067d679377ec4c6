-- The real return of a trip voucher and its readjustment vouchers, and the
-- shift entries the guard-shift vouchers pay.

-- The real end of a section of a trip voucher (its "Cierre de Vuelta").
ALTER TABLE PersonalReintegrosItems ADD COLUMN CierreVuelta DATETIME;

-- The real return of a trip voucher, once closed.
CREATE TABLE PersonalReintegrosCierres (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Cierre               DATETIME     NOT NULL,
    Usuario              VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha                DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Numero),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);

-- A readjustment: a voucher of its own (Numero) for what the real return of
-- an earlier voucher (Origen) added.
CREATE TABLE PersonalReintegrosAjustes (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Origen               INT          NOT NULL,
    PRIMARY KEY (Empresa, Numero),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero),
    FOREIGN KEY (Empresa, Origen) REFERENCES PersonalReintegros (Empresa, Numero)
);

-- A guard-shift voucher is a voucher (Tipo GU) that pays entries of guard
-- shifts (GuardiasPersonal) instead of sections of a service.
CREATE TABLE PersonalGuardiasReintegrosItems (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Item                 INT          NOT NULL,
    GuardiasPersonalId   INT          NOT NULL REFERENCES GuardiasPersonal (Id),
    PRIMARY KEY (Empresa, Numero, Item),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);
CREATE INDEX PersonalGuardiasReintegrosItems_Guardia ON PersonalGuardiasReintegrosItems (GuardiasPersonalId);
