-- Guard shifts with their own period, state and creation, the order and the
-- attendance of each driver on a shift, the templates shifts are generated
-- from, and the switches of the guard-shift windows.
ALTER TABLE Guardias ADD COLUMN Desde DATETIME;
ALTER TABLE Guardias ADD COLUMN Hasta DATETIME;
ALTER TABLE Guardias ADD COLUMN Anulado BIT NOT NULL DEFAULT 0;
ALTER TABLE Guardias ADD COLUMN AltaUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE Guardias ADD COLUMN AltaFecha DATETIME;
ALTER TABLE Guardias ADD COLUMN PlantillaId INT;

-- Orden: the driver's place on the shift. Desde is the start of the
-- driver's guard: the shift's start until he presents himself (Presencia),
-- then the time he did.
ALTER TABLE GuardiasPersonal ADD COLUMN Orden INT NOT NULL DEFAULT 0;
ALTER TABLE GuardiasPersonal ADD COLUMN Presencia DATETIME;
ALTER TABLE GuardiasPersonal ADD COLUMN PresenciaUsuario VARCHAR(20) NOT NULL DEFAULT '';
CREATE INDEX GuardiasPersonal_Guardia ON GuardiasPersonal (GuardiaId, Legajo);

-- A template: hours of the day ("hh:nn"; an end at or before the start runs
-- past midnight) and its ordered drivers.
CREATE TABLE Guardias_Plantillas (
    PlantillaId    INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    AgenciaTrafico CHAR(6)      NOT NULL,
    Codigo         VARCHAR(6)   NOT NULL,
    Descripcion    VARCHAR(50)  NOT NULL,
    HoraDesde      CHAR(5)      NOT NULL,
    HoraHasta      CHAR(5)      NOT NULL,
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME     NOT NULL,
    UNIQUE (Empresa, AgenciaTrafico, Codigo)
);

CREATE TABLE Guardias_Plantillas_Personal (
    PlantillaId    INT          NOT NULL REFERENCES Guardias_Plantillas (PlantillaId),
    Legajo         INT          NOT NULL REFERENCES Personal (Legajo),
    Orden          INT          NOT NULL,
    PRIMARY KEY (PlantillaId, Legajo)
);

-- Per company: the standard length of a guard shift in hours, and how
-- many hours before its start a driver may present himself.
CREATE TABLE Guardias_Opciones (
    Empresa           CHAR(3)  PRIMARY KEY REFERENCES Empresas (Empresa),
    HorasGuardia      INT      NOT NULL DEFAULT 8,
    HorasAnticipadas  INT      NOT NULL DEFAULT 2
);

-- Per staff member: what the guard-shift windows let him do.
CREATE TABLE Guardias_Permisos (
    Empresa               CHAR(3)  NOT NULL,
    Legajo                INT      NOT NULL,
    CambiarOfiTrafico     BIT      NOT NULL DEFAULT 0,
    Modificar             BIT      NOT NULL DEFAULT 0,
    Consultar             BIT      NOT NULL DEFAULT 1,
    Asistencia            BIT      NOT NULL DEFAULT 0,
    AsistenciasDiferidas  BIT      NOT NULL DEFAULT 0,
    Cierre                BIT      NOT NULL DEFAULT 0,
    GenerarGuardias       BIT      NOT NULL DEFAULT 0,
    AsignaReintegros      BIT      NOT NULL DEFAULT 0,
    ConsultarReintegros   BIT      NOT NULL DEFAULT 0,
    PRIMARY KEY (Empresa, Legajo)
);
