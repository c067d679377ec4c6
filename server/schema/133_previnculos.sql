-- Pre-links: two services, or two service models, of one company that travel
-- on one coach, dividing the seats of their common seat map between them.

-- The pre-link (Tipo 'P') or the executed link ('V') of two dated services.
-- Servicio1Id is the service whose seat map the division was drawn on; a
-- service takes part in one link at most. The division itself is seat stock
-- of each service marked in ServiciosButacasVinculo: the seats the other
-- service keeps.
CREATE TABLE ServiciosVinculaciones (
    ServiciosVinculacionId INTEGER PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Servicio1Id    INT          NOT NULL UNIQUE REFERENCES Servicios (ServicioId),
    Servicio2Id    INT          NOT NULL UNIQUE REFERENCES Servicios (ServicioId),
    Tipo           CHAR(1)      NOT NULL DEFAULT 'P',
    ParadaDesde    INT,                              -- the stop of service 1 from which the two share the coach
    AltaFecha      DATETIME     NOT NULL,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    ModifFecha     DATETIME,
    ModifUsuario   VARCHAR(20)  NOT NULL DEFAULT '',
    CHECK (Tipo IN ('P', 'V')),
    CHECK (Servicio1Id <> Servicio2Id)
);

-- The stocked seats of a dated service that are the share of a pre-link (the
-- seat goes to the other service) rather than an agency's own stock. A row
-- counts only while ServiciosButacas holds the seat for an agency; the
-- seat's stock row keeps its own shape.
CREATE TABLE ServiciosButacasVinculo (
    ServicioId     INT          NOT NULL,
    Butaca         INT          NOT NULL,
    PRIMARY KEY (ServicioId, Butaca)
);

-- The seat rows of dated services with what each stocked seat is held for:
-- TipoStock '' an agency's own stock (or no stock), 'V' a pre-link's share.
CREATE VIEW ServiciosButacasTipo AS
SELECT b.ServicioId, b.Butaca, b.Prioridad, b.AgenciaStock,
       CASE WHEN b.AgenciaStock IS NOT NULL AND v.ServicioId IS NOT NULL THEN 'V' ELSE '' END AS TipoStock
  FROM ServiciosButacas b
  LEFT JOIN ServiciosButacasVinculo v ON v.ServicioId = b.ServicioId AND v.Butaca = b.Butaca;

-- The division of a model pre-link is kept among the models' fixed seats
-- (ModelosButacasFijas, Origen 'V': the seats each model gives the other).
