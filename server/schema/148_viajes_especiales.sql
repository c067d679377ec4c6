-- Special-trip contracts: their clients and types, the services each
-- contract plans (an outbound and a return leg), the dated service each one
-- becomes when the contract's services are generated, and the events the
-- traffic office records on each day's service. Also the older list of other
-- trips, each with its bus and crew.

CREATE TABLE ViajesEspecialesClientes (
    Cliente             VARCHAR(6)   PRIMARY KEY,
    Descripcion         VARCHAR(60)  NOT NULL
);

CREATE TABLE ViajesEspecialesContratosTipos (
    Tipo                VARCHAR(3)   PRIMARY KEY,
    Descripcion         VARCHAR(40)  NOT NULL
);

-- Estado: N not authorised, Z authorised, F invoiced, G services generated,
-- A void. Facturado marks a generated contract that was invoiced too.
CREATE TABLE ViajesEspecialesContratos (
    ContratoId          INTEGER      PRIMARY KEY,
    Empresa             CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Numero              INT          NOT NULL,
    Ref                 VARCHAR(20)  NOT NULL DEFAULT '',
    Cliente             VARCHAR(6)   NOT NULL REFERENCES ViajesEspecialesClientes (Cliente),
    Tipo                VARCHAR(3)   NOT NULL REFERENCES ViajesEspecialesContratosTipos (Tipo),
    Estado              CHAR(1)      NOT NULL DEFAULT 'N' CHECK (Estado IN ('N', 'Z', 'F', 'G', 'A')),
    Facturado           CHAR(1)      NOT NULL DEFAULT '0',
    KmsTotales          NUMERIC(12,2) NOT NULL DEFAULT 0,
    AltaUsuario         VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha           DATETIME     NOT NULL,
    AutorizadoUsuario   VARCHAR(20)  NOT NULL DEFAULT '',
    AutorizadoFecha     DATETIME,
    GeneradoUsuario     VARCHAR(20)  NOT NULL DEFAULT '',
    GeneradoFecha       DATETIME,
    UNIQUE (Empresa, Numero)
);

-- A service the contract plans; ServicioId is the dated service made from it.
CREATE TABLE ViajesEspecialesContratosServicios (
    ContratoServicioId  INTEGER      PRIMARY KEY,
    ContratoId          INT          NOT NULL REFERENCES ViajesEspecialesContratos (ContratoId),
    NroOrden            INT          NOT NULL,
    TipoServicio        VARCHAR(30)  NOT NULL DEFAULT '',
    AgenciaTrafico      CHAR(6),
    Distribucion        INT,
    IdaOrigen           INT          NOT NULL REFERENCES Paradas (Parada),
    IdaDestino          INT          NOT NULL REFERENCES Paradas (Parada),
    IdaSale             DATETIME     NOT NULL,
    IdaLlega            DATETIME     NOT NULL,
    VtaOrigen           INT          REFERENCES Paradas (Parada),
    VtaDestino          INT          REFERENCES Paradas (Parada),
    VtaSale             DATETIME,
    VtaLlega            DATETIME,
    Kilometros          NUMERIC(12,2) NOT NULL DEFAULT 0,
    Linea               CHAR(4),
    Calidad             CHAR(3),
    Clase               CHAR(3),
    ServicioId          INT,
    UNIQUE (ContratoId, NroOrden)
);

-- What happened on a generated service. Estado: 0 open for recording,
-- 1 closed; any other state is closed as well.
CREATE TABLE ViajesEspecialesContratosServiciosEventos (
    ContratoServicioEventoId INTEGER PRIMARY KEY,
    ContratoServicioId  INT          NOT NULL UNIQUE REFERENCES ViajesEspecialesContratosServicios (ContratoServicioId),
    NroOrden            VARCHAR(10)  NOT NULL DEFAULT '',
    IdaHoraSale         VARCHAR(5)   NOT NULL DEFAULT '',
    VtaHoraLlega        VARCHAR(5)   NOT NULL DEFAULT '',
    NroCoche            VARCHAR(10)  NOT NULL DEFAULT '',
    Observaciones       VARCHAR(200) NOT NULL DEFAULT '',
    RefTrafico          VARCHAR(60)  NOT NULL DEFAULT '',
    Eliminado           CHAR(1)      NOT NULL DEFAULT '0',
    Estado              CHAR(1)      NOT NULL DEFAULT '0',
    Usuario             VARCHAR(20)  NOT NULL DEFAULT '',
    Modificacion        DATETIME
);

-- The older other trips of a company, numbered by Orden within it. Stops
-- keep the stop combo's text; the crew and the bus their company and key.
CREATE TABLE OtrosServicios (
    Empresa             CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Orden               INT          NOT NULL,
    Fecha               DATETIME     NOT NULL,
    FechaLlegada        DATETIME     NOT NULL,
    Origen              VARCHAR(60)  NOT NULL,
    Destino             VARCHAR(60)  NOT NULL,
    Kms                 NUMERIC(12,2) NOT NULL DEFAULT 0,
    EmpresaChasis       CHAR(3)      NOT NULL DEFAULT '',
    Chasis              VARCHAR(30)  NOT NULL DEFAULT '',
    EmpresaC1           CHAR(3)      NOT NULL DEFAULT '',
    LegajoC1            VARCHAR(10)  NOT NULL DEFAULT '',
    EmpresaC2           CHAR(3)      NOT NULL DEFAULT '',
    LegajoC2            VARCHAR(10)  NOT NULL DEFAULT '',
    EmpresaAz           CHAR(3)      NOT NULL DEFAULT '',
    LegajoAz            VARCHAR(10)  NOT NULL DEFAULT '',
    Observaciones       VARCHAR(500) NOT NULL DEFAULT '',
    Usuario             VARCHAR(20)  NOT NULL DEFAULT '',
    Alta                DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Orden)
);
