-- What a model keeps among its options and hands on to the services made
-- from it: the seats it holds for agencies (fixed seats), the settings of its
-- automatic putting on sale with their history, and the sections of its
-- journey closed for sale per agency group; the agency groups themselves;
-- and where the services made from a model keep the closed sections and
-- whether the automatic sale put them on sale.

-- The seats every service of a model holds for an agency: Tipo T for the
-- whole service, A from the agency's own stop, P from a chosen stop
-- (ParadaDesde; for A the agency's stop when the seats were saved). Origen
-- 'V' marks the seats a pre-link gives each of its two models; '' the
-- fixed seats. A seat number is held once per model.
CREATE TABLE ModelosButacasFijas (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Butaca         VARCHAR(4)   NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Tipo           CHAR(1)      NOT NULL DEFAULT 'T',
    ParadaDesde    INT,
    Origen         CHAR(1)      NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    PRIMARY KEY (Empresa, Modelo, Butaca),
    FOREIGN KEY (Empresa, Modelo) REFERENCES Modelos (Empresa, Modelo),
    CHECK (Tipo IN ('T', 'A', 'P')),
    CHECK (Tipo = 'T' OR ParadaDesde IS NOT NULL)
);

-- The automatic putting on sale of a model: whether the job works on it,
-- from which day it works, the service days it covers and the last service
-- day it has processed; who stored the settings and when.
CREATE TABLE ModelosPVAutomatica (
    Empresa             CHAR(3)      NOT NULL,
    Modelo              CHAR(4)      NOT NULL,
    PuestaAutomatica    BIT          NOT NULL DEFAULT 0,
    FechaProcesoDesde   DATETIME,
    FechaServicioDesde  DATETIME,
    FechaServicioHasta  DATETIME,
    FechaControlProceso DATETIME,
    AltaUsuario         VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha           DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Modelo),
    FOREIGN KEY (Empresa, Modelo) REFERENCES Modelos (Empresa, Modelo),
    CHECK (PuestaAutomatica = 0 OR FechaServicioDesde IS NULL OR FechaServicioHasta IS NULL
           OR FechaServicioDesde <= FechaServicioHasta)
);

-- Every stored version of those settings, newest last.
CREATE TABLE ModelosPVAutomaticaHistorico (
    HistoricoId         INTEGER      PRIMARY KEY,
    Empresa             CHAR(3)      NOT NULL,
    Modelo              CHAR(4)      NOT NULL,
    PuestaAutomatica    BIT          NOT NULL,
    FechaProcesoDesde   DATETIME,
    FechaServicioDesde  DATETIME,
    FechaServicioHasta  DATETIME,
    FechaControlProceso DATETIME,
    Usuario             VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha               DATETIME     NOT NULL
);
CREATE INDEX ModelosPVAutomaticaHistorico_Modelo ON ModelosPVAutomaticaHistorico (Empresa, Modelo, HistoricoId);

-- The days a company lets the return's first service move past its earliest day.
ALTER TABLE PlanificacionOpciones ADD COLUMN MaxDiasParaLaVuelta INT NOT NULL DEFAULT 3;

-- Services the automatic sale put on sale.
ALTER TABLE Servicios ADD COLUMN PuestaAutomatica BIT NOT NULL DEFAULT 0;

-- The agency groups of a company, each with the colour that marks its closed sections.
CREATE TABLE IF NOT EXISTS AgenciasGrupos (
    Empresa        CHAR(3)      NOT NULL,
    Grupo          INT          NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    Color          INT          NOT NULL DEFAULT 255,   -- a Windows colour number
    PRIMARY KEY (Empresa, Grupo),
    CHECK (Grupo > 0)
);

-- Sections of a model's journey closed for sale, from one stop to a later
-- one, for an agency group (0: every agency), until TiempoCantidad units
-- (TiempoTipo D days, H hours, M minutes) before the departure.
CREATE TABLE ModelosParadasInhabilitadas (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Origen         INT          NOT NULL,
    Destino        INT          NOT NULL,
    Grupo          INT          NOT NULL DEFAULT 0,
    TiempoCantidad INT          NOT NULL DEFAULT 0,
    TiempoTipo     CHAR(1)      NOT NULL DEFAULT 'H',
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Modelo, Origen, Destino),
    FOREIGN KEY (Empresa, Modelo) REFERENCES Modelos (Empresa, Modelo),
    CHECK (Origen <> Destino),
    CHECK (TiempoTipo IN ('D', 'H', 'M'))
);

-- The same closures on a dated service.
CREATE TABLE IF NOT EXISTS ServiciosTramosInhabilitados (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Origen         INT          NOT NULL,
    Destino        INT          NOT NULL,
    Grupo          INT          NOT NULL DEFAULT 0,
    TiempoCantidad INT          NOT NULL DEFAULT 0,
    TiempoTipo     CHAR(1)      NOT NULL DEFAULT 'H',
    PRIMARY KEY (ServicioId, Origen, Destino),
    CHECK (TiempoTipo IN ('D', 'H', 'M'))
);

-- The day marks of a model's calendar one month a row (Dias: character d
-- is day d), for the procedures that ask whether a model runs on a day.
CREATE VIEW ModelosPeriodosMeses AS
SELECT Empresa, Modelo, Anio, 1 AS Mes, Mes01 AS Dias FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 2, Mes02 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 3, Mes03 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 4, Mes04 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 5, Mes05 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 6, Mes06 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 7, Mes07 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 8, Mes08 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 9, Mes09 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 10, Mes10 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 11, Mes11 FROM ModelosPeriodos
UNION ALL SELECT Empresa, Modelo, Anio, 12, Mes12 FROM ModelosPeriodos;
