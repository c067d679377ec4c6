-- What service creation keeps: the season simulation of each company (the
-- services its active models would run in a range, until they are created
-- or the simulation is deleted) and the reservation caps and times of dated
-- services and of models, with the bounds each company sets for them.

-- One simulated service: a model's departure on one day. Activa is cleared
-- when the simulation has been used; ServicioId names the service created
-- from the row.
CREATE TABLE ModelosSimulacion (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Fecha          DATETIME     NOT NULL,            -- departure, date and time
    Activa         BIT          NOT NULL DEFAULT 1,
    ServicioId     INT,
    AltaFecha      DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Modelo, Fecha)
);

-- The longest reservation time a company allows (Maximo, in the unit
-- Unidad for the reservation time and UnidadRuta for the en-route time,
-- M minutes, H hours, D days) and the longest limit before boarding, in
-- minutes.
CREATE TABLE TopeReservasOpciones (
    Empresa        CHAR(3)      PRIMARY KEY,
    Maximo         INT          NOT NULL,
    Unidad         CHAR(1)      NOT NULL,
    UnidadRuta     CHAR(1)      NOT NULL,
    MaxLimite      INT          NOT NULL,
    CHECK (Unidad IN ('M', 'H', 'D') AND UnidadRuta IN ('M', 'H', 'D'))
);

-- The reservation cap and time of a dated service (ServicioId) or of a
-- model (Empresa, Modelo): the time and its unit, the cap as seats or as a
-- percentage, the limit before boarding in minutes, and the same for
-- reservations en route (no limit there).
CREATE TABLE TopesReservas (
    TopeId         INTEGER      PRIMARY KEY,
    ServicioId     INT          UNIQUE REFERENCES Servicios (ServicioId),
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4),
    Distribucion   INT,
    Tiempo         INT          NOT NULL DEFAULT 0,
    TipoTiempo     CHAR(1)      NOT NULL DEFAULT '',
    Cantidad       INT          NOT NULL DEFAULT 0,
    Porcentaje     DECIMAL(5,2) NOT NULL DEFAULT 0,
    Limite         INT          NOT NULL DEFAULT 0,
    Anulado        BIT          NOT NULL DEFAULT 0,
    TiempoRuta     INT          NOT NULL DEFAULT 0,
    TipoTiempoRuta CHAR(1)      NOT NULL DEFAULT '',
    CantidadRuta   INT          NOT NULL DEFAULT 0,
    PorcentajeRuta DECIMAL(5,2) NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    ModifUsuario   VARCHAR(20)  NOT NULL DEFAULT '',
    ModifFecha     DATETIME,
    UNIQUE (Empresa, Modelo),
    CHECK ((ServicioId IS NULL) <> (Modelo IS NULL))
);
