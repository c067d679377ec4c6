-- The catalogue of staff day states, their month calendar and the state
-- templates: what they add to the day states of the staff register (070).
-- A day without a row in PersonalEstadosDias is in the default state.

-- Whether a state may be assigned, whether it is withdrawn, and the
-- hours-settlement state it corresponds to.
ALTER TABLE PersonalEstados ADD COLUMN Asignable BIT NOT NULL DEFAULT 1;
ALTER TABLE PersonalEstados ADD COLUMN Anulado BIT NOT NULL DEFAULT 0;
ALTER TABLE PersonalEstados ADD COLUMN Homologado VARCHAR(40) NOT NULL DEFAULT 'No Homologado';

-- The states of the hours settlement a day state may correspond to.
CREATE TABLE PersonalEstadosHomologados (
    Homologado     VARCHAR(40)  PRIMARY KEY,
    Orden          INT          NOT NULL
);

-- Compensatory days off of a staff member in a month.
CREATE TABLE PersonalFrancosCompensatorios (
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Legajo         INT          NOT NULL REFERENCES Personal (Legajo),
    Anio           INT          NOT NULL,
    Mes            INT          NOT NULL,
    Francos        INT          NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME     NOT NULL,
    PRIMARY KEY (Empresa, Legajo, Anio, Mes),
    CHECK (Mes BETWEEN 1 AND 12),
    CHECK (Francos BETWEEN 0 AND 31)
);

-- A company's named calendar of day states: one item per day whose state
-- is not the default one.
CREATE TABLE PersonalEstadosPlantillas (
    PlantillaId    INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Codigo         CHAR(4)      NOT NULL,
    Descripcion    VARCHAR(60)  NOT NULL,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    Anulado        BIT          NOT NULL DEFAULT 0,
    UNIQUE (Empresa, Codigo)
);

CREATE TABLE PersonalEstadosPlantillasItems (
    PlantillaId    INT          NOT NULL REFERENCES PersonalEstadosPlantillas (PlantillaId),
    Fecha          DATE         NOT NULL,
    Estado         CHAR(2)      NOT NULL REFERENCES PersonalEstados (Estado),
    PRIMARY KEY (PlantillaId, Fecha)
);

-- The staff a company's month calendar shows: its active drivers and
-- auxiliaries, with the pair each driver is in.
CREATE VIEW PersonalCalendario AS
SELECT p.Legajo, p.Empresa, p.Apellido, p.Nombres, p.Funcion, coalesce(p.Agencia, '') AS Agencia,
       pp.Pareja, pp.Mitad
  FROM Personal p
  LEFT JOIN PersonalParejas pp ON pp.Empresa = p.Empresa AND pp.Legajo = p.Legajo
 WHERE p.Activo = 'S' AND p.Funcion IN ('Conductor', 'Auxiliar');
