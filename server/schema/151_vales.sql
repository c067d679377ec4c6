-- The road of a trip voucher after it was issued: its printing, payment out
-- of an agency's cash, annulment and trip closing with who and when; the
-- pending settlements deducted from a later voucher; the settlements with
-- their cash and receipt items; the receipt types and movement types of the
-- staff current accounts, and the accounts' movements.

ALTER TABLE PersonalReintegros ADD COLUMN Tipo CHAR(2) NOT NULL DEFAULT 'VI';   -- GU guard shift, else trip
ALTER TABLE PersonalReintegros ADD COLUMN ImpresoFecha DATETIME;
ALTER TABLE PersonalReintegros ADD COLUMN ImpresoUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE PersonalReintegros ADD COLUMN Reimpresiones INT NOT NULL DEFAULT 0;
ALTER TABLE PersonalReintegros ADD COLUMN AnuladoFecha DATETIME;
ALTER TABLE PersonalReintegros ADD COLUMN AnuladoUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE PersonalReintegros ADD COLUMN PagadoFecha DATETIME;
ALTER TABLE PersonalReintegros ADD COLUMN PagadoUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE PersonalReintegros ADD COLUMN PagadoAgencia CHAR(6) NOT NULL DEFAULT '';
ALTER TABLE PersonalReintegros ADD COLUMN PagoOrden INT;
ALTER TABLE PersonalReintegros ADD COLUMN CerroVuelta CHAR(1) NOT NULL DEFAULT '0';
ALTER TABLE PersonalReintegros ADD COLUMN CierreFecha DATETIME;
ALTER TABLE PersonalReintegros ADD COLUMN CierreUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE PersonalReintegros ADD COLUMN AjusteDe INT;

-- Whether a company closes trips (and so deducts pending settlements at
-- printing) and prints a settlement when it is saved.
ALTER TABLE ReintegrosOpciones ADD COLUMN CierraVueltaAjuste CHAR(1) NOT NULL DEFAULT '1';
ALTER TABLE ReintegrosOpciones ADD COLUMN ImprimeRendicion CHAR(1) NOT NULL DEFAULT '1';

-- One payment out of an agency's cash: its number is that of the cash
-- movement "R+" that took the money out, which the vouchers paid keep in
-- PagoOrden.
CREATE TABLE PersonalReintegrosPagos (
    Orden                INTEGER      PRIMARY KEY REFERENCES Agencias_CtaCte (MovimientoId),
    Empresa              CHAR(3)      NOT NULL,
    Agencia              CHAR(6)      NOT NULL,
    Fecha                DATETIME     NOT NULL,
    Usuario              VARCHAR(20)  NOT NULL,
    Importe              MONEY        NOT NULL,
    Trafico              CHAR(1)      NOT NULL DEFAULT '1',
    Rendicion            INT          NOT NULL DEFAULT 0,
    Extraordinario       CHAR(1)      NOT NULL DEFAULT '0'
);

-- An earlier voucher's pending amount set against a later one at its printing.
CREATE TABLE PersonalReintegrosCompensaciones (
    Id                   INTEGER      PRIMARY KEY,
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,       -- the voucher printed
    NumeroCompensado     INT          NOT NULL,       -- the earlier voucher
    Monto                MONEY        NOT NULL,
    Agencia              CHAR(6)      NOT NULL DEFAULT '',
    Usuario              VARCHAR(20)  NOT NULL,
    Fecha                DATETIME     NOT NULL,
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero),
    FOREIGN KEY (Empresa, NumeroCompensado) REFERENCES PersonalReintegros (Empresa, Numero)
);

-- Receipt types of the settlements, per company.
CREATE TABLE IF NOT EXISTS Personal_Rendicion_Comprobantes_Tipos (
    ComprobanteId        INTEGER      PRIMARY KEY,
    Empresa              CHAR(3)      NOT NULL,
    Codigo               VARCHAR(2)   NOT NULL,
    Descripcion          VARCHAR(40)  NOT NULL,
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha            DATETIME,
    Anulado              CHAR(1)      NOT NULL DEFAULT '0',
    AnuladoUsuario       VARCHAR(20)  NOT NULL DEFAULT '',
    AnuladoFecha         DATETIME,
    UNIQUE (Empresa, Codigo)
);

-- A settlement of a voucher's pending amount, and its cash and receipt items.
CREATE TABLE PersonalRendiciones (
    CabeceraId           INTEGER      PRIMARY KEY,
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    Agencia              CHAR(6)      NOT NULL DEFAULT '',
    EmpresaLegajo        CHAR(3)      NOT NULL,
    Legajo               INT          NOT NULL,
    Fecha                DATETIME     NOT NULL,
    Monto                MONEY        NOT NULL,
    Egreso               MONEY        NOT NULL DEFAULT 0,   -- paid back out of the cash: what exceeded the pending amount
    Usuario              VARCHAR(20)  NOT NULL,
    AltaFecha            DATETIME     NOT NULL,
    FOREIGN KEY (Empresa, Numero) REFERENCES PersonalReintegros (Empresa, Numero)
);
CREATE TABLE PersonalRendicionesItems (
    CabeceraId           INT          NOT NULL REFERENCES PersonalRendiciones (CabeceraId),
    Item                 INT          NOT NULL,
    Tipo                 CHAR(4)      NOT NULL CHECK (Tipo IN ('EFEC', 'COMP')),
    Comprobante          VARCHAR(2)   NOT NULL DEFAULT '',
    Importe              MONEY        NOT NULL CHECK (Importe > 0),
    Comentario           VARCHAR(30)  NOT NULL DEFAULT '',
    PRIMARY KEY (CabeceraId, Item)
);

-- Movement types of the staff current accounts, per company.
CREATE TABLE IF NOT EXISTS Personal_Movimientos (
    Empresa              CHAR(3)      NOT NULL,
    Codigo               VARCHAR(2)   NOT NULL,
    Descripcion          VARCHAR(30)  NOT NULL,
    Suma                 CHAR(1)      NOT NULL DEFAULT '1',
    Sistema              CHAR(1)      NOT NULL DEFAULT '0',
    Anulado              CHAR(1)      NOT NULL DEFAULT '0',
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha            DATETIME,
    PRIMARY KEY (Empresa, Codigo)
);

-- The movements of a person's current account in a company; Importe is
-- always positive, the type's sign puts it on the debit or the credit side.
CREATE TABLE Personal_CtaCte (
    Id                   INTEGER      PRIMARY KEY,
    Empresa              CHAR(3)      NOT NULL,
    EmpresaLegajo        CHAR(3)      NOT NULL,
    Legajo               INT          NOT NULL,
    Fecha                DATETIME     NOT NULL,
    Movimiento           VARCHAR(2)   NOT NULL,
    Comentario           VARCHAR(30)  NOT NULL DEFAULT '',
    Importe              MONEY        NOT NULL CHECK (Importe > 0),
    Reintegro            INT,
    Usuario              VARCHAR(20)  NOT NULL,
    AltaFecha            DATETIME     NOT NULL,
    FOREIGN KEY (Empresa, Movimiento) REFERENCES Personal_Movimientos (Empresa, Codigo)
);
CREATE INDEX Personal_CtaCte_Persona ON Personal_CtaCte (Empresa, Legajo, Fecha);

-- The vouchers of a session's last print batch, which the voucher report reads by its key.
CREATE TABLE PersonalReintegrosLotes (
    Conexion             VARCHAR(40)  NOT NULL,
    Empresa              CHAR(3)      NOT NULL,
    Numero               INT          NOT NULL,
    PRIMARY KEY (Conexion, Empresa, Numero)
);
