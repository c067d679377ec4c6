-- Agency alarms (code 9: tickets missing from the agency's stock, listed in
-- the detail table), the bus alarms' seen mark, the connection settings,
-- the typed values of the general traffic parameters and their history, the
-- report kinds a company configures, and the sessions of the systems' users.

CREATE TABLE AgenciasAlarmas (
    AlarmaId       INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Codigo         VARCHAR(4)   NOT NULL,
    Alarma         VARCHAR(200) NOT NULL,
    Fecha          DATETIME     NOT NULL,
    Administradora CHAR(6)      NOT NULL DEFAULT '',
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Vista          BIT          NOT NULL DEFAULT 0,
    Solucionado    BIT          NOT NULL DEFAULT 0
);

CREATE TABLE AgenciasAlarmasBoletosFaltantes (
    Empresa        CHAR(3)      NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Boleto         VARCHAR(20)  NOT NULL,
    Talonario      VARCHAR(10)  NOT NULL DEFAULT '',
    Entregado      DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Agencia, Boleto)
);

ALTER TABLE UnidadesAlarmas ADD COLUMN Vista BIT NOT NULL DEFAULT 0;

-- One row: whether connections are in use and the longest wait at one.
CREATE TABLE ServiciosCombinacionesParametros (
    Clave                INT     PRIMARY KEY CHECK (Clave = 1),
    UtilizaCombinaciones CHAR(1) NOT NULL DEFAULT '0',
    MinutosMaximosEspera INT     NOT NULL DEFAULT 0
);

CREATE TABLE ServiciosCombinacionesParadas (
    Parada         INT          PRIMARY KEY REFERENCES Paradas(Parada)
);

-- The four typed values of a parameter, their labels (blank: not used) and bounds.
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN DescValorReal VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN DescValorInt VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN DescValorDate VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN DescValorChar VARCHAR(40) NOT NULL DEFAULT '';
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN ValorReal REAL NOT NULL DEFAULT 0;
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN ValorRealMin REAL NOT NULL DEFAULT 0;
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN ValorRealMax REAL NOT NULL DEFAULT 0;
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN ValorIntMin INT NOT NULL DEFAULT 0;
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN ValorIntMax INT NOT NULL DEFAULT 0;
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN ValorDate DATETIME;
ALTER TABLE ParametrosGeneralesTrafico ADD COLUMN Orden INT NOT NULL DEFAULT 0;

CREATE TABLE ParametrosGeneralesTraficoHist (
    HistoricoId    INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Categoria      VARCHAR(10)  NOT NULL,
    Parametro      VARCHAR(10)  NOT NULL,
    ValorReal      REAL,
    ValorInt       INT,
    ValorDate      DATETIME,
    ValorChar      VARCHAR(100),
    Fecha          DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT ''
);
CREATE INDEX ParametrosGeneralesTraficoHist_Parametro ON ParametrosGeneralesTraficoHist (Empresa, Categoria, Parametro);

-- The printed documents that exist in several report models.
CREATE TABLE ReportesTipos (
    ReporteID      INT          PRIMARY KEY,
    Descripcion    VARCHAR(60)  NOT NULL
);

-- Who works in which system of the product family, from which PC and agency.
CREATE TABLE ZolmSesionesUsuarios (
    SesionId       INTEGER      PRIMARY KEY,
    Sistema        VARCHAR(40)  NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL,
    Nombre         VARCHAR(60)  NOT NULL,
    Sexo           CHAR(1)      NOT NULL DEFAULT 'M',
    Empresa        CHAR(3)      NOT NULL,
    PC             VARCHAR(40)  NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Version        VARCHAR(20)  NOT NULL,
    Inicio         DATETIME     NOT NULL,
    Activa         CHAR(1)      NOT NULL DEFAULT 'S'
);
