-- The texts the sales module prints on tickets, and what the service tools
-- around them keep: the announcement ("Se Anuncia a") and the two legends of
-- each service code, the comment of each boarding stop, the comments on all
-- tickets of a date range, the comments of the stops by carrier, the legal
-- conditions of each company, the platform notices requested for a service,
-- the state of the service lines, the address of the stops and the agency
-- that sold each seat.

-- One announcement per company and service code; no departure date: it
-- applies to every departure of the code.
CREATE TABLE ServiciosAnuncios (
    AnuncioId      INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Servicio       CHAR(4)      NOT NULL,
    Mensaje        VARCHAR(100) NOT NULL DEFAULT '',
    LeyendaOrigen  VARCHAR(20)  NOT NULL DEFAULT '',
    LeyendaDestino VARCHAR(20)  NOT NULL DEFAULT '',
    EmpresaId      INT,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME     NOT NULL,
    UNIQUE (Empresa, Servicio),
    CHECK (length(Mensaje) <= 100),
    CHECK (length(LeyendaOrigen) <= 20 AND length(LeyendaDestino) <= 20)
);

-- The comment printed on the tickets that board at a stop.
CREATE TABLE ParadasComentarios (
    Empresa        CHAR(3)      NOT NULL,
    Parada         INT          NOT NULL,
    Comentario     VARCHAR(250) NOT NULL DEFAULT '',
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Parada),
    CHECK (length(Comentario) <= 250)
);

-- Comments printed on all tickets of a company over a range of days. They
-- are never edited: added, and removed (Anulado) when they no longer apply;
-- the ranges of the comments in force never overlap.
CREATE TABLE BoletosComentarios (
    Orden          INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Desde          DATETIME     NOT NULL,
    Hasta          DATETIME     NOT NULL,
    Comentario     VARCHAR(100) NOT NULL,
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    BajaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    BajaFecha      DATETIME,
    CHECK (Desde <= Hasta),
    CHECK (length(Comentario) <= 100)
);
CREATE INDEX BoletosComentarios_Empresa ON BoletosComentarios (Empresa, Anulado, Desde);

-- The comment of a stop on the tickets of an operating company's services
-- run by a carrier company.
CREATE TABLE ParadasTranspComentarios (
    Empresa        CHAR(3)      NOT NULL,
    EmpTransp      CHAR(3)      NOT NULL,
    Parada         INT          NOT NULL,
    Comentario     VARCHAR(100) NOT NULL,
    UsuarioAlta    VARCHAR(20)  NOT NULL DEFAULT '',
    FechaAlta      DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, EmpTransp, Parada),
    CHECK (length(Comentario) <= 100)
);

-- The legal conditions printed on a company's tickets.
CREATE TABLE BoletosCondicionesLegales (
    Empresa        CHAR(3)      PRIMARY KEY,
    Texto          TEXT         NOT NULL DEFAULT '',
    AltaUsuario    VARCHAR(20)  NOT NULL,
    AltaFecha      DATETIME     NOT NULL,
    ModifUsuario   VARCHAR(20)  NOT NULL DEFAULT '',
    ModifFecha     DATETIME,
    CHECK (length(Texto) <= 8000)
);

-- The notice of a coach's entry into or exit from the platform that a
-- traffic agency requested for a service: who asked, the order number, the
-- day of the request, and whether the notice was given.
CREATE TABLE ServiciosNotificacionPedidos (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Agencia        CHAR(6)      NOT NULL,
    Solicitante    VARCHAR(50)  NOT NULL DEFAULT '',
    NroOrden       VARCHAR(10)  NOT NULL DEFAULT '',
    FechaPedido    DATETIME,
    Notificado     BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    ModifUsuario   VARCHAR(20)  NOT NULL DEFAULT '',
    ModifFecha     DATETIME,
    PRIMARY KEY (ServicioId, Agencia),
    CHECK (length(Solicitante) <= 50 AND length(NroOrden) <= 10)
);

-- A line may be annulled and activated again; who added and last changed it.
ALTER TABLE Lineas ADD COLUMN Anulada BIT NOT NULL DEFAULT 0;
ALTER TABLE Lineas ADD COLUMN AltaUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE Lineas ADD COLUMN AltaFecha DATETIME;
ALTER TABLE Lineas ADD COLUMN ModifUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE Lineas ADD COLUMN ModifFecha DATETIME;

-- The street address of a stop.
ALTER TABLE Paradas ADD COLUMN Direccion VARCHAR(60) NOT NULL DEFAULT '';

-- The agency that sold or reserved a seat's stretch (none: not known).
CREATE TABLE ServiciosButacasTramosAgencias (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Butaca         INT          NOT NULL,
    OrdenDesde     INT          NOT NULL,
    AgenciaVenta   CHAR(6)      NOT NULL,
    PRIMARY KEY (ServicioId, Butaca, OrdenDesde)
);
