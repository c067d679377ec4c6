-- The states of a voucher in detail (who printed, paid or annulled it and
-- when), the real return of a trip voucher and its readjustment vouchers,
-- the guard-shift vouchers with the shift entries they pay, and the print
-- batches whose key the voucher report reads.

-- One row per voucher that was printed, paid or annulled (trip or guard).
CREATE TABLE PersonalReintegrosEstados (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Reimpresion          INT          NOT NULL DEFAULT 0,
    ImpresoFecha         DATETIME,
    ImpresoUsuario       VARCHAR(20)  NOT NULL DEFAULT '',
    PagadoFecha          DATETIME,
    PagadoUsuario        VARCHAR(20)  NOT NULL DEFAULT '',
    PagadoAgencia        CHAR(6)      NOT NULL DEFAULT '',
    PagadoExtraordinario CHAR(1)      NOT NULL DEFAULT '0',
    AnuladoFecha         DATETIME,
    AnuladoUsuario       VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Numero),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);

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

-- A guard-shift voucher is a voucher (ServicioId 0) that pays entries of
-- guard shifts (GuardiasPersonal) instead of sections of a service.
CREATE TABLE PersonalGuardiasReintegrosItems (
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Item                 INT          NOT NULL,
    GuardiasPersonalId   INT          NOT NULL REFERENCES GuardiasPersonal (Id),
    PRIMARY KEY (Empresa, Numero, Item),
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);
CREATE INDEX PersonalGuardiasReintegrosItems_Guardia ON PersonalGuardiasReintegrosItems (GuardiasPersonalId);

-- The print batches: the key the voucher report lists.
CREATE TABLE PersonalReintegrosImpresiones (
    Conexion             INTEGER      PRIMARY KEY AUTOINCREMENT,
    Usuario              VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha                DATETIME     NOT NULL
);
CREATE TABLE PersonalReintegrosImpresionesItems (
    Conexion             INT          NOT NULL REFERENCES PersonalReintegrosImpresiones (Conexion),
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    PRIMARY KEY (Conexion, Empresa, Numero)
);

-- A company's switch of the guard voucher board: pending settlements are
-- checked before a first print.
CREATE TABLE GuardiasReintegrosOpciones (
    Empresa              CHAR(3)      PRIMARY KEY,
    CierraVueltaAjuste   CHAR(1)      NOT NULL DEFAULT '0'
);
