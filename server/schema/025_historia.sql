-- The history of dated services and the seats of their qualities held at a
-- ticket office.
--
-- ServiciosHistoria: one row per event of a service (Tipo is the
-- two-letter event code the history viewer knows: AC activation, IN
-- inactivation, AU bus assigned, C1 driver 1 assigned, DE split, ...),
-- when and by whom, with its detail as the server words it. A row whose
-- ServicioDerivadoId is set stands for a service derived from this one
-- (split, extra, occasional): that service's own events hang under it in
-- the viewer's tree. Whoever changes a service writes its row here.
CREATE TABLE ServiciosHistoria (
    HistoriaId         INTEGER      PRIMARY KEY,
    ServicioId         INT          NOT NULL,
    Tipo               CHAR(2)      NOT NULL,
    Fecha              DATETIME     NOT NULL,
    Usuario            VARCHAR(20)  NOT NULL DEFAULT '',
    Texto              VARCHAR(200) NOT NULL DEFAULT '',
    ServicioDerivadoId INT
);
CREATE INDEX ServiciosHistoria_Servicio ON ServiciosHistoria (ServicioId, Fecha);
CREATE INDEX ServiciosHistoria_Derivado ON ServiciosHistoria (ServicioDerivadoId);

-- Seats of a quality of a dated service that a ticket office holds: while
-- a service has any, its quality cannot be changed without a warning.
CREATE TABLE ServiciosCalidadesTaquilla (
    ServicioId     INT          NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Calidad        CHAR(3)      NOT NULL,
    Butacas        INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (ServicioId, Agencia, Calidad)
);
