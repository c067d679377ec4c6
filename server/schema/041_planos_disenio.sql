-- What the seat-map designer keeps of a map besides its cells, and the seat
-- map each bus is built with.

ALTER TABLE Distribuciones ADD COLUMN Comentario VARCHAR(30) NOT NULL DEFAULT '';
ALTER TABLE Distribuciones ADD COLUMN Anulado BIT NOT NULL DEFAULT 0;          -- withdrawn from use
ALTER TABLE Distribuciones ADD COLUMN AsientosPiso1 INT NOT NULL DEFAULT 0;    -- seats of deck 'A'
ALTER TABLE Distribuciones ADD COLUMN AsientosPiso2 INT NOT NULL DEFAULT 0;    -- seats of deck 'B'
ALTER TABLE Distribuciones ADD COLUMN Asientos INT NOT NULL DEFAULT 0;
ALTER TABLE Distribuciones ADD COLUMN MaximoParados INT NOT NULL DEFAULT 0;    -- standing passengers
ALTER TABLE Distribuciones ADD COLUMN FechaModificacion DATETIME;
ALTER TABLE Distribuciones ADD COLUMN UsuarioModificacion VARCHAR(20);

CREATE TABLE InternosDistribuciones (
    Empresa        CHAR(3)      NOT NULL,
    Interno        INT          NOT NULL,
    Distribucion   INT          NOT NULL,
    PRIMARY KEY (Empresa, Interno),
    FOREIGN KEY (Empresa, Interno) REFERENCES Internos (Empresa, Interno),
    FOREIGN KEY (Empresa, Distribucion) REFERENCES Distribuciones (Empresa, Distribucion)
);
CREATE INDEX InternosDistribuciones_Distribucion ON InternosDistribuciones (Empresa, Distribucion);
