-- The passengers of the dated services one by one, as the sales module
-- leaves them: tickets ("B"; "A" a ticket issued on a pass), reservations
-- ("R") and seats held in stock for an agency ("S"), each on a seat over a
-- stretch of its service's journey, and passengers without a seat
-- (standing, or an insurance place with Seguro 1). The sold and reserved
-- seats of ServiciosButacasTramos and the stock seats of ServiciosButacas
-- are kept in step with them by the moves of the transfer and reseating.

CREATE TABLE ServiciosPasajeros (
    PasajeroId       INTEGER      PRIMARY KEY,
    ServicioId       INT          NOT NULL REFERENCES Servicios (ServicioId),
    Tipo             CHAR(1)      NOT NULL,
    Numero           INT          NOT NULL,             -- ticket, reservation or stock number
    Item             INT          NOT NULL DEFAULT 1,   -- item of the sale
    Transaccion      INT          NOT NULL DEFAULT 0,   -- sale transaction (0 for stock)
    Butaca           INT          NOT NULL DEFAULT 0,   -- 0: no seat
    Seguro           BIT          NOT NULL DEFAULT 0,   -- a seatless insurance place
    ParadaOrigen     INT          NOT NULL,             -- stops now (Paradas)
    ParadaDestino    INT          NOT NULL,
    Embarque         DATETIME,                          -- boarding at the origin now
    Agencia          CHAR(6),                           -- the agency of a stock seat
    -- As sold: the service, seat, stops and boarding.
    ServicioIdOriginal   INT      NOT NULL,
    ButacaOriginal       INT      NOT NULL DEFAULT 0,
    ParadaOrigenOriginal INT      NOT NULL,
    ParadaDestinoOriginal INT     NOT NULL,
    EmbarqueOriginal     DATETIME,
    CHECK (Tipo IN ('B', 'A', 'R', 'S')),
    CHECK (ParadaOrigen <> ParadaDestino)
);
CREATE INDEX ServiciosPasajeros_Servicio ON ServiciosPasajeros (ServicioId, Butaca);
CREATE UNIQUE INDEX ServiciosPasajeros_Clave ON ServiciosPasajeros (Tipo, Numero, Item);

