-- Promotion templates: a company's numbered templates with their header and
-- the criteria that chose their services, the promotion values of each
-- stretch (origin, destination, quality, payment form), the dated services
-- each template covers (applied while the template is active, "A") and the
-- sales agencies a stretch is restricted to (none: every agency).

CREATE TABLE PromocionesPlantillas (
    Empresa          CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Numero           INT          NOT NULL CHECK (Numero > 0),
    Nombre           VARCHAR(50)  NOT NULL,
    Comentario       VARCHAR(200) NOT NULL DEFAULT '',
    Estado           CHAR(1)      NOT NULL DEFAULT 'A' CHECK (Estado IN ('A', 'D')),
    Version          INT          NOT NULL DEFAULT 1,
    FechaDesde       DATETIME     NOT NULL,
    FechaHasta       DATETIME     NOT NULL,
    HoraDesde        CHAR(5)      NOT NULL DEFAULT '00:00',
    HoraHasta        CHAR(5)      NOT NULL DEFAULT '23:59',
    Domingo          BIT          NOT NULL DEFAULT 1,
    Lunes            BIT          NOT NULL DEFAULT 1,
    Martes           BIT          NOT NULL DEFAULT 1,
    Miercoles        BIT          NOT NULL DEFAULT 1,
    Jueves           BIT          NOT NULL DEFAULT 1,
    Viernes          BIT          NOT NULL DEFAULT 1,
    Sabado           BIT          NOT NULL DEFAULT 1,
    Linea            VARCHAR(4)   NOT NULL DEFAULT '',
    Calidad          VARCHAR(2)   NOT NULL DEFAULT '',
    Origen           VARCHAR(5)   NOT NULL DEFAULT '',
    Destino          VARCHAR(5)   NOT NULL DEFAULT '',
    PasaPor          VARCHAR(5)   NOT NULL DEFAULT '',
    SoloTramo        BIT          NOT NULL DEFAULT 0,
    RedondeoTipo     INT          NOT NULL DEFAULT 1 CHECK (RedondeoTipo BETWEEN 1 AND 3),
    RedondeoCantidad MONEY        NOT NULL DEFAULT 0,
    AltaUsuario      VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha        DATETIME,
    ModUsuario       VARCHAR(20)  NOT NULL DEFAULT '',
    ModFecha         DATETIME,
    PRIMARY KEY (Empresa, Numero),
    CHECK (FechaDesde <= FechaHasta)
);

-- A value of a stretch: its kind "T" (the fare to charge), "$" (an amount
-- added to the fare) or "%" (a percentage of it); the round trip's direction
-- "I", "V" or "A".
CREATE TABLE PromocionesPlantillasTramos (
    Empresa          CHAR(3)      NOT NULL,
    Numero           INT          NOT NULL,
    Origen           VARCHAR(5)   NOT NULL,
    Destino          VARCHAR(5)   NOT NULL,
    Calidad          VARCHAR(2)   NOT NULL,
    FPago            VARCHAR(4)   NOT NULL DEFAULT '',
    PromoValor       MONEY        NOT NULL DEFAULT 0,
    PromoTipo        CHAR(1)      NOT NULL CHECK (PromoTipo IN ('T', '$', '%')),
    IdaVueltaValor   MONEY        NOT NULL DEFAULT 0,
    IdaVueltaTipo    CHAR(1)      NOT NULL CHECK (IdaVueltaTipo IN ('T', '$', '%')),
    IdaVueltaSent    CHAR(1)      NOT NULL CHECK (IdaVueltaSent IN ('I', 'V', 'A')),
    AbiertoValor     MONEY        NOT NULL DEFAULT 0,
    AbiertoTipo      CHAR(1)      NOT NULL CHECK (AbiertoTipo IN ('T', '$', '%')),
    RedondeoTipo     INT          NOT NULL DEFAULT 1,
    RedondeoCantidad MONEY        NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Numero, Origen, Destino, Calidad, FPago),
    FOREIGN KEY (Empresa, Numero) REFERENCES PromocionesPlantillas (Empresa, Numero)
);
CREATE INDEX PromocionesPlantillasTramos_Tramo ON PromocionesPlantillasTramos (Empresa, Origen, Destino, Calidad);

CREATE TABLE PromocionesPlantillasServicios (
    Empresa          CHAR(3)      NOT NULL,
    Numero           INT          NOT NULL,
    ServicioId       INT          NOT NULL REFERENCES Servicios (ServicioId),
    PRIMARY KEY (Empresa, Numero, ServicioId),
    FOREIGN KEY (Empresa, Numero) REFERENCES PromocionesPlantillas (Empresa, Numero)
);
CREATE INDEX PromocionesPlantillasServicios_Servicio ON PromocionesPlantillasServicios (ServicioId);

CREATE TABLE PromocionesPlantillasAgencias (
    Empresa          CHAR(3)      NOT NULL,
    Numero           INT          NOT NULL,
    Origen           VARCHAR(5)   NOT NULL,
    Destino          VARCHAR(5)   NOT NULL,
    Calidad          VARCHAR(2)   NOT NULL,
    FPago            VARCHAR(4)   NOT NULL DEFAULT '',
    Agencia          CHAR(6)      NOT NULL REFERENCES Agencias (Agencia),
    PRIMARY KEY (Empresa, Numero, Origen, Destino, Calidad, FPago, Agencia),
    FOREIGN KEY (Empresa, Numero, Origen, Destino, Calidad, FPago)
        REFERENCES PromocionesPlantillasTramos (Empresa, Numero, Origen, Destino, Calidad, FPago)
);
