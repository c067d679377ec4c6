-- Dated services and what the shared lookups read about them: service kinds,
-- service classes, seat qualities, seat maps with their qualities, journeys
-- with their stops, the regulator's passenger-list PDFs and the alternative
-- connection of the installation. The board's own tables are in 021.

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

-- A dated service. Estado is its sale state (EstadoServicio: AC active, IN
-- inactive, SE deleted, FL off-line, VL empty positioning run). Off-line
-- services have no journey and name their ends in FueraLineaOrigen/Destino.
-- Crew and bus companies may be blank (staff or buses of another operator).
CREATE TABLE Servicios (
    ServicioId     INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Servicio       CHAR(4)      NOT NULL,
    Fecha          DATETIME     NOT NULL,            -- departure, date and time
    Tipo           CHAR(2)      NOT NULL DEFAULT 'NO',
    Clase          CHAR(3),
    Recorrido      INT,
    Distribucion   INT,
    Estado         CHAR(2)      NOT NULL DEFAULT 'AC',
    Llegada        DATETIME,
    AgenciaTrafico CHAR(6),
    Linea          CHAR(4),
    Grupo          VARCHAR(6),
    Pool           VARCHAR(6),
    Calidad        CHAR(2),
    TipoServicio   CHAR(1),
    Refuerzo       BIT          NOT NULL DEFAULT 0,
    Prioritario    BIT          NOT NULL DEFAULT 0,
    Notificado     BIT          NOT NULL DEFAULT 0,
    Vendidos       INT          NOT NULL DEFAULT 0,
    Transacciones  INT          NOT NULL DEFAULT 0,
    Parados        INT          NOT NULL DEFAULT 0,
    Comentario     VARCHAR(200) NOT NULL DEFAULT '',
    Anuncio        VARCHAR(200) NOT NULL DEFAULT '',
    OrdenSalida    VARCHAR(20)  NOT NULL DEFAULT '',
    NroOrdenSalida INT,
    EmpresaInterno CHAR(3),
    Interno        INT,
    Chofer1        INT,
    EmpresaChofer1 CHAR(3),
    Chofer2        INT,
    EmpresaChofer2 CHAR(3),
    Azafata        INT,
    EmpresaAzafata CHAR(3),
    Chofer1Reintegro  CHAR(1)   NOT NULL DEFAULT '',   -- E issued, X none, I printed
    Chofer2Reintegro  CHAR(1)   NOT NULL DEFAULT '',
    Azafata1Reintegro CHAR(1)   NOT NULL DEFAULT '',
    Reintegros     CHAR(1)      NOT NULL DEFAULT '',   -- E issued, P template assigned, I printed
    Embarque       CHAR(1)      NOT NULL DEFAULT '',   -- A boarding open, C closed
    Promocion      VARCHAR(10)  NOT NULL DEFAULT '',
    PromocionTipo  VARCHAR(10)  NOT NULL DEFAULT '',
    IdaVuelta      VARCHAR(10)  NOT NULL DEFAULT '',
    IdaVueltaTipo  VARCHAR(10)  NOT NULL DEFAULT '',
    RedondeoCantidad INT        NOT NULL DEFAULT 0,
    RedondeoTipo   CHAR(1)      NOT NULL DEFAULT '',
    VueltaId       INT,                                -- the paired return (or outbound) service
    EsIda          BIT,
    VinculacionEstado CHAR(1)   NOT NULL DEFAULT '',   -- P pre-linked, V linked
    VinculadoId    INT,                                -- the service sharing the coach
    Especial       BIT          NOT NULL DEFAULT 0,
    CNRTListaPaxAutom BIT,
    CNRTListaEstado CHAR(1)     NOT NULL DEFAULT '',
    TarifaTipo     VARCHAR(10)  NOT NULL DEFAULT '',
    ContratoRef    VARCHAR(20)  NOT NULL DEFAULT '',
    ContratoTipoServ VARCHAR(20) NOT NULL DEFAULT '',
    CaracteristicaServ VARCHAR(30) NOT NULL DEFAULT '',
    InfoPlantilla  VARCHAR(10)  NOT NULL DEFAULT '',
    IdOperador     VARCHAR(10)  NOT NULL DEFAULT '',
    KmsPactados    INT          NOT NULL DEFAULT 0,
    HorasPactadas  INT          NOT NULL DEFAULT 0,
    LlevaAzafata   BIT          NOT NULL DEFAULT 0,
    DosConductores BIT          NOT NULL DEFAULT 0,
    AcuerdoComercial VARCHAR(20) NOT NULL DEFAULT '',
    FueraLineaOrigen  VARCHAR(50) NOT NULL DEFAULT '',
    FueraLineaDestino VARCHAR(50) NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    UNIQUE (Empresa, Servicio, Fecha)
);
CREATE INDEX Servicios_Salida ON Servicios (Fecha);
CREATE INDEX Servicios_Llegada ON Servicios (Llegada);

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
