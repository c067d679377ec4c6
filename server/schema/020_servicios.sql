-- Dated services and what the shared lookups read about them: service kinds,
-- service classes, qualities (of seats and services), seat maps with their
-- qualities, journeys with their stops, the regulator's passenger-list PDFs
-- and the alternative connection of the installation. Later areas extend
-- these tables with their own columns.

CREATE TABLE ServiciosTipos (
    Codigo               CHAR(2)      PRIMARY KEY,
    Descripcion          VARCHAR(40)  NOT NULL,
    TipoHojaRuta         VARCHAR(10)  NOT NULL DEFAULT 'N',
    MuestraTransaccion   BIT          NOT NULL DEFAULT 0,
    TopePasesTipo        CHAR(1)      NOT NULL DEFAULT 'N',
    TopePasesCantidad    INT          NOT NULL DEFAULT 0,
    TopeReservasTipo     CHAR(1)      NOT NULL DEFAULT 'N',
    TopeReservasCantidad INT          NOT NULL DEFAULT 0,
    TipoReintegros       CHAR(1)      NOT NULL DEFAULT 'N',
    TipoPasajerosInt     CHAR(1)      NOT NULL DEFAULT 'N'
);

CREATE TABLE ServiciosClases (
    Empresa        CHAR(3)      NOT NULL,
    Clase          CHAR(3)      NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    Predeterminada BIT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Clase)
);

CREATE TABLE Calidades (
    Calidad        CHAR(3)      PRIMARY KEY,
    Descripcion    VARCHAR(40)  NOT NULL,
    Color          INT          NOT NULL DEFAULT 0   -- RGB as the Windows colour number (red in the low byte)
);

CREATE TABLE Distribuciones (
    Empresa        CHAR(3)      NOT NULL,
    Distribucion   INT          NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    Pisos          INT          NOT NULL DEFAULT 1,
    PRIMARY KEY (Empresa, Distribucion)
);

CREATE TABLE DistribucionesCalidades (
    Empresa        CHAR(3)      NOT NULL,
    Distribucion   INT          NOT NULL,
    Calidad        CHAR(3)      NOT NULL,
    Orden          INT          NOT NULL,
    Asientos       INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Distribucion, Calidad)
);

CREATE TABLE Recorridos (
    Recorrido      INT          PRIMARY KEY,
    Descripcion    VARCHAR(60)  NOT NULL
);

CREATE TABLE RecorridosParadas (
    Recorrido      INT          NOT NULL,
    Orden          INT          NOT NULL,
    Parada         INT          NOT NULL,
    PRIMARY KEY (Recorrido, Orden)
);

CREATE TABLE Servicios (
    ServicioId     INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Servicio       CHAR(4)      NOT NULL,
    Fecha          DATETIME     NOT NULL,            -- departure, date and time
    Tipo           CHAR(2)      NOT NULL DEFAULT 'NO',
    Clase          CHAR(3),
    Recorrido      INT,
    Distribucion   INT,
    Estado         VARCHAR(20)  NOT NULL DEFAULT 'Activo',
    UNIQUE (Empresa, Servicio, Fecha)
);

CREATE TABLE CNRT_Listas (
    ListaNro       INTEGER      PRIMARY KEY,
    ServicioId     INT          NOT NULL,
    Alta           DATETIME     NOT NULL,
    PDF            IMAGE
);

CREATE TABLE ConexionAlternativa (
    ODBC           VARCHAR(60)  NOT NULL DEFAULT '',
    SERVIDOR       VARCHAR(60)  NOT NULL DEFAULT ''
);
