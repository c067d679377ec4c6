-- The service tools of the board: origin-destination sections of a service
-- closed for sale (per agency group of AgenciasGrupos, with a release time)
-- and their history, the header comment of a service's route sheet, the
-- attributes the bulk assignment sets beside those of Servicios, the key of
-- each connection's last board search, and the rows of the free-seat chart.

-- A section of a dated service closed for sale: from a boarding stop to a
-- later alighting stop, for one agency group (its code as text; '0': every
-- agency), until the release time before the departure (a quantity of days,
-- hours or minutes).
CREATE TABLE ServiciosCombinacionesInhab (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    ParadaOrigen   INT          NOT NULL,
    ParadaDestino  INT          NOT NULL,
    Grupo          VARCHAR(6)   NOT NULL DEFAULT '0',
    TiempoCantidad INT          NOT NULL DEFAULT 0,
    TiempoTipo     CHAR(1)      NOT NULL DEFAULT 'H',
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    PRIMARY KEY (ServicioId, ParadaOrigen, ParadaDestino),
    CHECK (ParadaOrigen <> ParadaDestino),
    CHECK (TiempoTipo IN ('D', 'H', 'M'))
);

-- Every section closed or opened again, as the history lists it.
CREATE TABLE ServiciosCombinacionesInhabHist (
    HistoriaId     INTEGER      PRIMARY KEY AUTOINCREMENT,
    ServicioId     INT          NOT NULL,
    Fecha          DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Accion         CHAR(1)      NOT NULL,            -- 'I' closed, 'H' opened again
    ParadaOrigen   INT          NOT NULL,
    ParadaDestino  INT          NOT NULL,
    Grupo          VARCHAR(6)   NOT NULL DEFAULT '0',
    TiempoCantidad INT          NOT NULL DEFAULT 0,
    TiempoTipo     CHAR(1)      NOT NULL DEFAULT 'H',
    CHECK (Accion IN ('I', 'H'))
);
CREATE INDEX ServiciosCombinacionesInhabHist_Servicio ON ServiciosCombinacionesInhabHist (ServicioId, HistoriaId);

-- The comment printed at the head of a service's route sheet.
CREATE TABLE ServiciosHojaRutaCabecera (
    ServicioId     INT          PRIMARY KEY REFERENCES Servicios (ServicioId),
    Comentario     VARCHAR(1800) NOT NULL,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL
);

-- What the bulk assignment sets beside the columns Servicios has: the
-- expense-reimbursement template, the catering code (1 to 4) and the
-- regulator's identification code of the characteristics.
ALTER TABLE Servicios ADD COLUMN PlantillaReintegros VARCHAR(3) NOT NULL DEFAULT '';
ALTER TABLE Servicios ADD COLUMN Catering CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE Servicios ADD COLUMN CodigoIdentificacion VARCHAR(3) NOT NULL DEFAULT '';

-- The connection that made each board search, so that the dialogs working on
-- "the board's current search" find it by their own connection.
ALTER TABLE ServiciosGrillaBusquedas ADD COLUMN Sesion VARCHAR(20) NOT NULL DEFAULT '';
CREATE INDEX ServiciosGrillaBusquedas_Sesion ON ServiciosGrillaBusquedas (Sesion, Conexion);

-- The free-seat chart: the cells the last search of a connection computed,
-- under its number (from the session), which the printed chart reads.
CREATE TABLE ServiciosLibresCuadro (
    Conexion       INT          NOT NULL,
    Fila           INT          NOT NULL,            -- the chart row (service and quality), from 1
    Servicio       CHAR(4)      NOT NULL,
    Calidad        VARCHAR(2)   NOT NULL DEFAULT '',
    Recorrido      VARCHAR(120) NOT NULL DEFAULT '',
    Hora           VARCHAR(5)   NOT NULL DEFAULT '',
    Dia            DATE         NOT NULL,
    Asientos       INT          NOT NULL DEFAULT 0,
    Ocupados       INT          NOT NULL DEFAULT 0,
    Alta           DATETIME     NOT NULL,
    PRIMARY KEY (Conexion, Fila, Dia)
) WITHOUT ROWID;

-- The seats taken on a dated service, each over a stretch of its journey
-- (stop orders, from the boarding stop to the alighting one): sold ('V')
-- and reserved ('R') seats, and seats held in stock for an agency ('S'),
-- which are taken over the whole journey.
CREATE VIEW ServiciosButacasOcupacion AS
SELECT t.ServicioId, t.Butaca, t.OrdenDesde, t.OrdenHasta, t.Estado AS Tipo
  FROM ServiciosButacasTramos t
UNION ALL
SELECT b.ServicioId, b.Butaca, 0, 1000000, 'S'
  FROM ServiciosButacas b
 WHERE trim(coalesce(b.AgenciaStock, '')) <> '';
