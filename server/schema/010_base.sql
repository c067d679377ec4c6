-- Core entities shared by every area: companies, traffic offices and agencies,
-- stops, buses and staff. Codes are fixed-width CHAR as the client expects them.

CREATE TABLE Empresas (
    Empresa        CHAR(3)      PRIMARY KEY,
    Nombre         VARCHAR(50)  NOT NULL,
    RazonSocial    VARCHAR(80),
    Cuit           VARCHAR(13),
    Activa         CHAR(1)      NOT NULL DEFAULT 'S'
);

CREATE TABLE Agencias (
    Agencia        CHAR(6)      PRIMARY KEY,
    Nombre         VARCHAR(50)  NOT NULL,
    Empresa        CHAR(3)      REFERENCES Empresas(Empresa),
    Parada         INT,
    EsTrafico      CHAR(1)      NOT NULL DEFAULT 'N',
    EsCabecera     CHAR(1)      NOT NULL DEFAULT 'N',
    AgenciaCabecera CHAR(6),
    Activa         CHAR(1)      NOT NULL DEFAULT 'S'
);

CREATE TABLE Paradas (
    Parada         INT          PRIMARY KEY,
    Descripcion    VARCHAR(50)  NOT NULL,
    Abreviatura    VARCHAR(10),
    Localidad      VARCHAR(50),
    Provincia      VARCHAR(50),
    Pais           VARCHAR(30)  NOT NULL DEFAULT 'Argentina',
    Activa         CHAR(1)      NOT NULL DEFAULT 'S'
);

-- A bus. With the company, the chassis number is its key for every write; the
-- number (Interno) is what users see and type. Estado is the name of its
-- state (MicrosEstados, 060); CabeceraId the traffic head it is based at
-- (Agencias_CabecerasTrafico); Distribucion its seat map, of its own company;
-- Calidad its class code, the codes of a coach of several classes joined by
-- "-"; KmsPactados the longest trip it may be given (0: no limit).
CREATE TABLE Internos (
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas(Empresa),
    Interno        INT          NOT NULL,
    Chasis         VARCHAR(30)  NOT NULL,
    Patente        VARCHAR(10),
    Marca          VARCHAR(30),
    Modelo         VARCHAR(30),
    Anio           INT,
    Pisos          INT          NOT NULL DEFAULT 1,
    Asientos       INT          NOT NULL DEFAULT 44,
    Estado         VARCHAR(20)  NOT NULL DEFAULT 'Activo',
    EstadoObservacion VARCHAR(255) NOT NULL DEFAULT '',
    EstadoFecha    DATETIME,
    EstadoUsuario  VARCHAR(20)  NOT NULL DEFAULT '',
    CabeceraId     SMALLINT,
    Linea          CHAR(4),
    Distribucion   INT,
    Calidad        VARCHAR(10),
    KmsPactados    INT          NOT NULL DEFAULT 0,
    Kilometros     INT          NOT NULL DEFAULT 0,
    VtoTecnica     DATETIME,
    Aseguradora    VARCHAR(40),
    VtoSeguro      DATETIME,
    TarjetaTacografo VARCHAR(20),
    VtoTacografo   DATETIME,
    PRIMARY KEY (Empresa, Interno),
    UNIQUE (Empresa, Chasis)
);

CREATE TABLE Personal (
    Legajo         INT          PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas(Empresa),
    Apellido       VARCHAR(40)  NOT NULL,
    Nombres        VARCHAR(40)  NOT NULL,
    Documento      VARCHAR(12),
    Funcion        VARCHAR(20)  NOT NULL DEFAULT 'Conductor',
    Agencia        CHAR(6),
    FechaIngreso   DATETIME,
    Activo         CHAR(1)      NOT NULL DEFAULT 'S'
);
