-- The services derived from others in the history of dated services
-- (ServiciosHistoria, 022), and the seats of their qualities held at a
-- ticket office.
--
-- A history row whose ServicioDerivadoId is set stands for a service
-- derived from its service (split, extra, occasional): the history viewer
-- hangs that service's own events under it, and shows the service it
-- derives from at the root.
ALTER TABLE ServiciosHistoria ADD COLUMN ServicioDerivadoId INT;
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
