-- The cells of the seat maps and the sale state of the seats of dated services.

-- One cell of a seat map: a numbered seat or a placed item (a fixture or a
-- label) at a row and column of a deck. Colour 255 marks a placed item; the
-- designer stores seats with 16777088. Colours are Windows colour numbers.
CREATE TABLE DistribucionesButacas (
    Empresa        CHAR(3)      NOT NULL,
    Distribucion   INT          NOT NULL,
    Piso           CHAR(1)      NOT NULL,            -- 'A' upper or only deck, 'B' lower deck
    Fila           INT          NOT NULL,
    Columna        INT          NOT NULL,
    Texto          VARCHAR(60)  NOT NULL,            -- the seat number, or the item's text
    Color          INT          NOT NULL DEFAULT 16777088,
    Calidad        CHAR(3),                          -- class of a seat
    PRIMARY KEY (Empresa, Distribucion, Piso, Fila, Columna),
    FOREIGN KEY (Empresa, Distribucion) REFERENCES Distribuciones (Empresa, Distribucion),
    CHECK (Fila >= 1 AND Columna >= 1)
);

-- Seats of a dated service with a sale priority (offered first by the sales
-- module) or held in stock for an agency.
CREATE TABLE ServiciosButacas (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Butaca         INT          NOT NULL,
    Prioridad      INT          NOT NULL DEFAULT 0,
    AgenciaStock   CHAR(6),
    PRIMARY KEY (ServicioId, Butaca)
);

-- Sold and reserved seats of a dated service, each over a stretch of its
-- journey given by stop orders (from the boarding stop to the alighting one).
CREATE TABLE ServiciosButacasTramos (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Butaca         INT          NOT NULL,
    OrdenDesde     INT          NOT NULL,
    OrdenHasta     INT          NOT NULL,
    Estado         CHAR(1)      NOT NULL,            -- 'V' sold, 'R' reserved
    CHECK (OrdenDesde < OrdenHasta),
    CHECK (Estado IN ('V', 'R'))
);
CREATE INDEX ServiciosButacasTramos_Servicio ON ServiciosButacasTramos (ServicioId, Butaca);
