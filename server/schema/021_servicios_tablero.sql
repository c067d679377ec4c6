-- What the services-on-sale board searches by and shows: provinces, lines,
-- service groups, pools, service qualities and types, the route and timing of
-- each journey, stops closed for sale on a service, buses with GPS, the sales
-- module's seats in sale and stocks, the service locks and the keyed work
-- table of the searches.

-- Provinces by a three-letter code; a stop's Provincia is the description.
CREATE TABLE Regiones (
    Region         CHAR(3)      PRIMARY KEY,
    Descripcion    VARCHAR(50)  NOT NULL UNIQUE
);

CREATE TABLE Lineas (
    Empresa        CHAR(3)      NOT NULL,
    Linea          CHAR(4)      NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Empresa, Linea)
);

CREATE TABLE ServiciosGrupos (
    Empresa        CHAR(3)      NOT NULL,
    Grupo          VARCHAR(6)   NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    PRIMARY KEY (Empresa, Grupo)
);

-- Pools of companies that share the seats of a corridor.
CREATE TABLE Pools (
    Pool           VARCHAR(6)   PRIMARY KEY,
    Descripcion    VARCHAR(50)  NOT NULL
);

-- Service qualities of each company, with the regulator's category (legal
-- quality) they are declared under.
CREATE TABLE CalidadesServicios (
    Empresa        CHAR(3)      NOT NULL,
    Calidad        CHAR(2)      NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    CalidadLegal   VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Calidad)
);

-- Service types as the regulator classes them (legal type).
CREATE TABLE TiposDeServicio (
    TipoServicio   CHAR(1)      PRIMARY KEY,
    Descripcion    VARCHAR(40)  NOT NULL
);

CREATE TABLE Rutas (
    Ruta           INT          PRIMARY KEY,
    Descripcion    VARCHAR(60)  NOT NULL
);

-- The route a journey runs on.
CREATE TABLE RecorridosRutas (
    Recorrido      INT          PRIMARY KEY,
    Ruta           INT          NOT NULL
);

-- Timing of a journey's stops: minutes from the departure to the arrival at
-- the stop and to the departure from it, and the kilometres run.
CREATE TABLE RecorridosHorarios (
    Recorrido      INT          NOT NULL,
    Orden          INT          NOT NULL,
    MinutosLlegada INT          NOT NULL,
    MinutosSalida  INT          NOT NULL,
    Kms            INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (Recorrido, Orden)
);

-- Stops of a service closed for sale: 1 closed, 2 closed for boarding,
-- 3 closed for alighting, 4 restricted.
CREATE TABLE ServiciosParadasInhabilitadas (
    ServicioId     INT          NOT NULL,
    Parada         INT          NOT NULL,
    TipoInhab      INT          NOT NULL,
    PRIMARY KEY (ServicioId, Parada)
);

CREATE TABLE InternosGPS (
    Empresa        CHAR(3)      NOT NULL,
    Interno        INT          NOT NULL,
    Equipo         VARCHAR(20)  NOT NULL,
    PRIMARY KEY (Empresa, Interno)
);

-- Seats the sales module is selling right now, and seats stocked for agencies.
CREATE TABLE ServiciosButacasEnVenta (
    ServicioId     INT          NOT NULL,
    Butaca         INT          NOT NULL,
    Desde          DATETIME     NOT NULL,
    PRIMARY KEY (ServicioId, Butaca)
);

CREATE TABLE ServiciosStock (
    ServicioId     INT          NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Butacas        INT          NOT NULL,
    PRIMARY KEY (ServicioId, Agencia)
);

-- One lock per service, shared by every connection. Sesion names the
-- connection that holds it (ServidorSesiones): a lock stands while that
-- connection and its program live, and never longer than twelve hours.
CREATE TABLE ServiciosBloqueos (
    ServicioId     INT          PRIMARY KEY,
    Operacion      CHAR(3)      NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL,
    Sesion         VARCHAR(20)  NOT NULL,
    Alta           DATETIME     NOT NULL
);

-- The searches of the board: each key (Conexion) holds the services it
-- found, for the grid and for the dialogs and reports that work on them.
-- Keys older than a day are purged by the next search.
CREATE TABLE ServiciosGrillaBusquedas (
    Conexion       INTEGER      PRIMARY KEY AUTOINCREMENT,
    Alta           DATETIME     NOT NULL,
    Agencia        CHAR(6)      NOT NULL DEFAULT ''
);

CREATE TABLE ServiciosGrillaTmp (
    Conexion       INT          NOT NULL,
    ServicioId     INT          NOT NULL,
    PRIMARY KEY (Conexion, ServicioId)
) WITHOUT ROWID;

-- Switches the board reads at load, per company.
CREATE TABLE ServiciosEnVentaOpciones (
    Empresa                  CHAR(3)  PRIMARY KEY,
    PermisoTarjetasTacografo INT      NOT NULL DEFAULT 0,
    GPSHabilitado            CHAR(1)  NOT NULL DEFAULT '0',
    UtilizaNroOrdenAuto      CHAR(1)  NOT NULL DEFAULT '0'
);
