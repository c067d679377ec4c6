-- The traffic office's cash: the cash movements are the entries of the
-- agencies' current accounts (139) with a payment form and the closing that
-- took them; the cash-box closings of each agency and user, final or the one
-- preliminary; and the cash-box closings of the on-board sales staff (PEVM)
-- that a traffic office settles, with their settlements.

ALTER TABLE Agencias_CtaCte ADD COLUMN FormaPago VARCHAR(6) NOT NULL DEFAULT 'EFEC';
ALTER TABLE Agencias_CtaCte ADD COLUMN CierreCaja INT;

-- A final closing takes every open movement of its agency and user.
CREATE TABLE Cajas_Cierres (
    Numero          INTEGER      PRIMARY KEY,
    Agencia         CHAR(6)      NOT NULL,
    Usuario         VARCHAR(20)  NOT NULL,
    Fecha           DATETIME     NOT NULL
);
CREATE INDEX Cajas_Cierres_Usuario ON Cajas_Cierres (Agencia, Usuario, Fecha);

-- The preliminary closing of an agency and user: the open movements as of Fecha.
CREATE TABLE Cajas_Preliminares (
    Agencia         CHAR(6)      NOT NULL,
    Usuario         VARCHAR(20)  NOT NULL,
    Fecha           DATETIME     NOT NULL,
    PRIMARY KEY (Agencia, Usuario)
);

-- Whether the closings' printout shows the returned tickets, per company.
CREATE TABLE Cajas_Parametros (
    Empresa             CHAR(3)  PRIMARY KEY,
    MuestraComprobanteDev BIT    NOT NULL DEFAULT 0
);

-- On-board sales staff: their own sales agency and user, and the traffic
-- office that receives their cash.
CREATE TABLE PEVM_Personal (
    Legajo          INT          PRIMARY KEY REFERENCES Personal (Legajo),
    Empresa         CHAR(3)      NOT NULL,
    AgenciaPEVM     CHAR(6)      NOT NULL,
    AgenciaPEVMDesc VARCHAR(50)  NOT NULL,
    UsuarioPEVM     VARCHAR(20)  NOT NULL,
    AgenciaTrafico  CHAR(6)      NOT NULL
);

-- A cash-box closing made on board; Conexion is its settlement once settled.
CREATE TABLE PEVM_CierresCaja (
    PEVMCierreCajaId INTEGER     PRIMARY KEY,
    CierreCajaId    INT          NOT NULL UNIQUE,
    CierreCajaNro   INT          NOT NULL,
    Legajo          INT          NOT NULL REFERENCES PEVM_Personal (Legajo),
    ServicioId      INT          NOT NULL REFERENCES Servicios (ServicioId),
    Fecha           DATETIME     NOT NULL,
    Ingresos        MONEY        NOT NULL,
    Egresos         MONEY        NOT NULL,
    Conexion        VARCHAR(20),
    RendidoFecha    DATETIME,
    RendidoUsuario  VARCHAR(20)
);
CREATE INDEX PEVM_CierresCaja_Pendientes ON PEVM_CierresCaja (Conexion, Legajo);

-- A settlement: who received, where and when.
CREATE TABLE PEVM_Rendiciones (
    RendicionId     INTEGER      PRIMARY KEY,
    Conexion        VARCHAR(20)  NOT NULL UNIQUE,
    Empresa         CHAR(3)      NOT NULL,
    Agencia         CHAR(6)      NOT NULL,
    Usuario         VARCHAR(20)  NOT NULL,
    Fecha           DATETIME     NOT NULL
);

-- What a company's receipts print of it.
CREATE TABLE EmpresasDatosFiscales (
    Empresa             CHAR(3)      PRIMARY KEY REFERENCES Empresas (Empresa),
    Domicilio           VARCHAR(80)  NOT NULL DEFAULT '',
    Localidad           VARCHAR(50)  NOT NULL DEFAULT '',
    Provincia           VARCHAR(50)  NOT NULL DEFAULT '',
    DomicilioLegal      VARCHAR(80)  NOT NULL DEFAULT '',
    LocalidadLegal      VARCHAR(50)  NOT NULL DEFAULT '',
    ProvinciaLegal      VARCHAR(50)  NOT NULL DEFAULT '',
    IIBB                VARCHAR(20)  NOT NULL DEFAULT '',
    IVA                 VARCHAR(40)  NOT NULL DEFAULT '',
    InicioActividades   VARCHAR(60)  NOT NULL DEFAULT '',
    FAX                 VARCHAR(20)  NOT NULL DEFAULT ''
);

-- The country (two letters) and currency text of an agency; without a row, "AR" and "$".
CREATE TABLE Agencias_PaisMoneda (
    Agencia         CHAR(6)      PRIMARY KEY,
    Pais            CHAR(2)      NOT NULL,
    Moneda          VARCHAR(5)   NOT NULL
);
