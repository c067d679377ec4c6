-- The bus register's own tables: the bus states, the traffic heads buses are
-- based at, the buses' expiry alarms, the dispatchers' assignment rights and
-- each company's assignment switches, and the seat classes a service keeps
-- when its bus is changed. The buses themselves are Internos (010).

-- A bus's state. Internos.Estado holds the state's name; Disponible says
-- whether a bus in that state may be given services; Seleccionable whether
-- the state dialog offers it.
CREATE TABLE MicrosEstados (
    Estado         CHAR(2)      PRIMARY KEY,
    Descripcion    VARCHAR(20)  NOT NULL UNIQUE,
    Disponible     BIT          NOT NULL DEFAULT 0,
    Seleccionable  BIT          NOT NULL DEFAULT 1,
    Orden          INT          NOT NULL DEFAULT 0
);

-- The traffic offices a bus can be based at, by number.
CREATE TABLE Agencias_CabecerasTrafico (
    Id             SMALLINT     PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas(Empresa),
    Agencia        CHAR(6)      NOT NULL UNIQUE REFERENCES Agencias(Agencia),
    Activa         CHAR(1)      NOT NULL DEFAULT 'S'
);

-- Expiry alarms of a bus's papers: VT technical inspection, SE insurance,
-- TA tachograph card. One alarm per paper and expiry date.
CREATE TABLE UnidadesAlarmas (
    AlarmaId       INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL,
    Chasis         VARCHAR(30)  NOT NULL,
    Tipo           CHAR(2)      NOT NULL,
    Vencimiento    DATETIME     NOT NULL,
    Descripcion    VARCHAR(100) NOT NULL,
    Alta           DATETIME     NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Solucionado    BIT          NOT NULL DEFAULT 0,
    CHECK (Tipo IN ('VT', 'SE', 'TA')),
    UNIQUE (Empresa, Chasis, Tipo, Vencimiento)
);

-- Rights of a staff member in the bus assignment: 'Solapadas' (a bus that
-- overlaps other services) and 'DistintaCabecera' (a bus left at another head).
CREATE TABLE UnidadesPermisosAsignacion (
    Empresa        CHAR(3)      NOT NULL,
    Legajo         INT          NOT NULL,
    Permiso        VARCHAR(20)  NOT NULL,
    PRIMARY KEY (Empresa, Legajo, Permiso),
    CHECK (Permiso IN ('Solapadas', 'DistintaCabecera'))
);

-- Per company: whether the candidate list checks the technical inspection and
-- the insurance, and whether it marks buses left at another head.
CREATE TABLE UnidadesAsignacionOpciones (
    Empresa            CHAR(3)  PRIMARY KEY REFERENCES Empresas(Empresa),
    VerificarTecnica   CHAR(1)  NOT NULL DEFAULT 'S',
    VerificarSeguro    CHAR(1)  NOT NULL DEFAULT 'S',
    ResaltarCabeceras  CHAR(1)  NOT NULL DEFAULT '1'
);

-- The class of each seat of a service whose seats do not take the classes of
-- its bus's seat map: written when a bus is assigned keeping the service's
-- classes (one class for all seats, or the exception map's).
CREATE TABLE ServiciosButacasCalidades (
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Butaca         INT          NOT NULL,
    Calidad        VARCHAR(10)  NOT NULL,
    PRIMARY KEY (ServicioId, Butaca)
);

-- The services of each bus, for the candidate lists and the overlap checks.
CREATE INDEX Servicios_Unidad ON Servicios (EmpresaInterno, Interno, Fecha);
