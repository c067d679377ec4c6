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
    PRIMARY KEY (Empresa, Interno)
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
