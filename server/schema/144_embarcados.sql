-- Boarding: the tickets and passes the sales module sold (what a number
-- typed at the door is checked against), the coupons used of each pass, the
-- boarded list of each service with who changed it last, the issuing
-- companies outside the system, each company's checks of open tickets and the
-- columns of the boarding list each company shows.

-- A sold ticket. ServicioId is the service it was sold for (NULL for an open
-- ticket, which boards any service of its stretch); Vendido 0 marks a ticket
-- issued to be paid on boarding. VentaABordo marks a ticket sold at the door
-- by this system, by the workstation AgenciaTerminal.
CREATE TABLE Boletos (
    Empresa         CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Boleto          INT          NOT NULL,
    BoletoInt       INT          NOT NULL DEFAULT 0,    -- the sales module's internal number
    Agencia         CHAR(6)      NOT NULL DEFAULT '',   -- the selling agency
    ServicioId      INT          REFERENCES Servicios (ServicioId),
    Origen          INT          NOT NULL,
    Destino         INT          NOT NULL,
    Butaca          INT          NOT NULL DEFAULT 0,
    Calidad         CHAR(2)      NOT NULL DEFAULT '',
    Importe         MONEY        NOT NULL DEFAULT 0,
    FechaVenta      DATETIME,
    Vendido         BIT          NOT NULL DEFAULT 1,
    Remota          BIT          NOT NULL DEFAULT 0,    -- sold remotely (web, call centre)
    IVM             BIT          NOT NULL DEFAULT 0,    -- issued by a ticket machine
    Anulado         BIT          NOT NULL DEFAULT 0,
    Devuelto        BIT          NOT NULL DEFAULT 0,
    EsSeguro        BIT          NOT NULL DEFAULT 0,    -- an insurance ticket
    EsAbierto       BIT          NOT NULL DEFAULT 0,
    VentaABordo     BIT          NOT NULL DEFAULT 0,
    AgenciaTerminal CHAR(6)      NOT NULL DEFAULT '',
    EmpresaEmisoraExt VARCHAR(10) NOT NULL DEFAULT '',
    ButacaLiberada  BIT          NOT NULL DEFAULT 0,    -- its seat was released by a boarding elsewhere
    Usuario         VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Boleto),
    CHECK (Boleto > 0)
);
CREATE INDEX Boletos_Servicio ON Boletos (ServicioId);

-- A pass: Cupones coupons between two stops in one quality, each worth Importe.
CREATE TABLE Abonos (
    Empresa         CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Abono           INT          NOT NULL,
    Titular         VARCHAR(60)  NOT NULL DEFAULT '',
    Origen          INT          NOT NULL,
    Destino         INT          NOT NULL,
    Calidad         CHAR(2)      NOT NULL DEFAULT '',
    Cupones         INT          NOT NULL,
    Importe         MONEY        NOT NULL DEFAULT 0,    -- the value of one coupon
    Agencia         CHAR(6)      NOT NULL DEFAULT '',
    FechaVenta      DATETIME,
    Vencimiento     DATETIME     NOT NULL,
    Estado          CHAR(1)      NOT NULL DEFAULT 'A',  -- A in force, S suspended
    PRIMARY KEY (Empresa, Abono),
    CHECK (Cupones > 0),
    CHECK (Estado IN ('A', 'S'))
);

-- A coupon used on a service.
CREATE TABLE AbonosItems (
    Empresa         CHAR(3)      NOT NULL,
    Abono           INT          NOT NULL,
    Cupon           INT          NOT NULL,
    ServicioId      INT          NOT NULL REFERENCES Servicios (ServicioId),
    Butaca          INT          NOT NULL DEFAULT 0,
    Calidad         CHAR(2)      NOT NULL DEFAULT '',
    Origen          INT,
    Destino         INT,
    FechaPartida    DATETIME,                           -- departure at the coupon's boarding stop
    Agencia         CHAR(6)      NOT NULL DEFAULT '',
    AgenciaTerminal CHAR(6)      NOT NULL DEFAULT '',
    Usuario         VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha           DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Abono, Cupon),
    FOREIGN KEY (Empresa, Abono) REFERENCES Abonos (Empresa, Abono)
);

-- The boarded list of a service: one row per ticket or pass coupon that
-- boarded it. Empresa is the ticket's company (not always the service's).
CREATE TABLE BoletosEmbarcados (
    EmbarcadoId     INTEGER      PRIMARY KEY,
    ServicioId      INT          NOT NULL REFERENCES Servicios (ServicioId),
    Empresa         CHAR(3)      NOT NULL DEFAULT '',
    Boleto          INT,                                -- NULL on a pass row
    Agencia         CHAR(6)      NOT NULL DEFAULT '',
    Origen          INT,
    Destino         INT,
    Importe         MONEY        NOT NULL DEFAULT 0,
    Butaca          INT          NOT NULL DEFAULT 0,
    FechaVenta      DATETIME,
    FechaServicio   DATETIME,
    Anulado         BIT          NOT NULL DEFAULT 0,
    Devuelto        BIT          NOT NULL DEFAULT 0,
    LiberaButaca    BIT          NOT NULL DEFAULT 0,
    Ingresado       BIT          NOT NULL DEFAULT 0,    -- entered at the door: sold on boarding or a pass coupon
    Inexistente     BIT          NOT NULL DEFAULT 0,    -- the number is not in the sales data
    Calidad         CHAR(2)      NOT NULL DEFAULT '',
    EmpresaEmisoraExt VARCHAR(10) NOT NULL DEFAULT '',
    EsAbierto       BIT          NOT NULL DEFAULT 0,
    Abono           INT,
    Cupon           INT,
    EsAbono         BIT          NOT NULL DEFAULT 0,
    AbonoEstado     VARCHAR(10)  NOT NULL DEFAULT '',
    FechaAlta       DATETIME     NOT NULL,
    UsuarioAlta     VARCHAR(20)  NOT NULL DEFAULT ''
);
CREATE INDEX BoletosEmbarcados_Servicio ON BoletosEmbarcados (ServicioId);
CREATE INDEX BoletosEmbarcados_Boleto ON BoletosEmbarcados (Empresa, Boleto);
CREATE INDEX BoletosEmbarcados_Abono ON BoletosEmbarcados (Empresa, Abono, Cupon);

-- Who saved a service's boarded list last, and when.
CREATE TABLE ServiciosEmbarcados (
    ServicioId      INT          PRIMARY KEY REFERENCES Servicios (ServicioId),
    UsuarioAlta     VARCHAR(20)  NOT NULL,
    FechaAlta       DATETIME     NOT NULL
);

-- Companies outside the system whose tickets are taken on board.
CREATE TABLE EmpresasEmisorasExternas (
    Codigo          VARCHAR(10)  PRIMARY KEY,
    Descripcion     VARCHAR(50)  NOT NULL
);

-- How an open ticket of a company is checked against the service it boards:
-- its quality among the service's, its exact direction, or the service's two
-- end stops in either order.
CREATE TABLE EmbarcadosValidaciones (
    Empresa         CHAR(3)      PRIMARY KEY REFERENCES Empresas (Empresa),
    ValidaParada    BIT          NOT NULL DEFAULT 0,
    ValidaSentido   BIT          NOT NULL DEFAULT 0,
    ValidaCalidad   BIT          NOT NULL DEFAULT 0
);

-- The columns of the boarding list a company shows, in its order.
CREATE TABLE EmbarcadosParametros (
    Empresa         CHAR(3)      PRIMARY KEY REFERENCES Empresas (Empresa),
    AltaFecha       DATETIME     NOT NULL,
    AltaUsuario     VARCHAR(20)  NOT NULL
);
CREATE TABLE EmbarcadosParametrosColumnas (
    Empresa         CHAR(3)      NOT NULL REFERENCES EmbarcadosParametros (Empresa),
    Columna         VARCHAR(20)  NOT NULL,
    Orden           INT          NOT NULL,
    Visible         BIT          NOT NULL DEFAULT 1,
    Opcional        BIT          NOT NULL DEFAULT 1,
    PRIMARY KEY (Empresa, Columna)
);
