-- What the board's own commands keep: the history of each dated service (one
-- row per event, coded as the history viewer shows it), and the data the
-- service data editor changes beside those of Servicios.

CREATE TABLE ServiciosHistoria (
    HistoriaId     INTEGER      PRIMARY KEY,
    ServicioId     INT          NOT NULL,
    Fecha          DATETIME     NOT NULL,
    Tipo           CHAR(2)      NOT NULL,
    Texto          VARCHAR(255) NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT ''
);
CREATE INDEX ServiciosHistoria_Servicio ON ServiciosHistoria (ServicioId, HistoriaId);

-- The editor's data of a dated service: service type (P provincial,
-- N national, I international, M municipal), legal quality, province,
-- carrier company, legal service type and the short-section restriction.
ALTER TABLE Servicios ADD COLUMN ServicioTipo CHAR(1) NOT NULL DEFAULT 'N';
ALTER TABLE Servicios ADD COLUMN CalidadLegal CHAR(2) NOT NULL DEFAULT '';
ALTER TABLE Servicios ADD COLUMN Provincia CHAR(3) NOT NULL DEFAULT '';
ALTER TABLE Servicios ADD COLUMN EmpresaTransportista CHAR(3) NOT NULL DEFAULT '';
ALTER TABLE Servicios ADD COLUMN TipoLegal CHAR(2) NOT NULL DEFAULT '';
ALTER TABLE Servicios ADD COLUMN RestriccionPorcentaje INT NOT NULL DEFAULT 0;
