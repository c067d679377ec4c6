-- The model's small dialogs and the meals: the staff pre-assigned to a
-- model, the agencies' commission marks on a model (the company's agencies
-- and the history of the marks are the fares' Agencias_Empresas and
-- Agencias_Empresas_Hist), the meal types of a company with their items,
-- and the meal type and delivery place of each section and seat class of a
-- model or of a dated service.

-- The drivers (C1, C2) and hostess (AZ) pre-assigned to a model, by the
-- model's id; the person may belong to another company than the model's.
CREATE TABLE ModelosPersonalPreasignado (
    ModeloId       INT          NOT NULL REFERENCES Modelos (ModeloId),
    Rol            CHAR(2)      NOT NULL CHECK (Rol IN ('C1', 'C2', 'AZ')),
    Legajo         INT          NOT NULL REFERENCES Personal (Legajo),
    UsuarioId      INT          NOT NULL,
    Fecha          DATETIME     NOT NULL,
    PRIMARY KEY (ModeloId, Rol)
);

-- A model's own commission marks; an agency without one follows the company's mark.
CREATE TABLE Agencias_Empresas_Modelos (
    Empresa        CHAR(3)      NOT NULL,
    Modelo         CHAR(4)      NOT NULL,
    Agencia        CHAR(6)      NOT NULL REFERENCES Agencias (Agencia),
    Comision       BIT          NOT NULL,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Fecha          DATETIME,
    PRIMARY KEY (Empresa, Modelo, Agencia),
    FOREIGN KEY (Empresa, Modelo) REFERENCES Modelos (Empresa, Modelo)
);

-- The meal types of a company, each with the colour that marks it (a
-- Windows colour number), and the items a meal of that type is made of.
CREATE TABLE ViandasTipos (
    Id             INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Codigo         VARCHAR(10)  NOT NULL,
    Descripcion    VARCHAR(40)  NOT NULL,
    Color          INT          NOT NULL DEFAULT 16777215,
    Anulado        BIT          NOT NULL DEFAULT 0,
    AltaFecha      DATETIME,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    UNIQUE (Empresa, Codigo)
);
CREATE TABLE ViandasItems (
    Id             INTEGER      PRIMARY KEY,
    Empresa        CHAR(3)      NOT NULL REFERENCES Empresas (Empresa),
    Descripcion    VARCHAR(50)  NOT NULL
);
CREATE TABLE ViandasTiposItems (
    ViandaTipoId   INT          NOT NULL REFERENCES ViandasTipos (Id),
    ItemId         INT          NOT NULL REFERENCES ViandasItems (Id),
    Orden          INT          NOT NULL DEFAULT 0,
    PRIMARY KEY (ViandaTipoId, ItemId)
);

-- The meal of a model's section (from the stop at OrdenDesde to the one at
-- OrdenHasta of its journey) and seat class (051) gains the agency where it
-- is handed over and who gave it.
ALTER TABLE ModelosViandas ADD COLUMN Agencia CHAR(6) NOT NULL DEFAULT '';
ALTER TABLE ModelosViandas ADD COLUMN AltaUsuario VARCHAR(20) NOT NULL DEFAULT '';
ALTER TABLE ModelosViandas ADD COLUMN AltaFecha DATETIME;

-- The meal of a dated service's section (from stop Origen to stop Destino)
-- and seat class, with the agency where it is handed over.
CREATE TABLE ServiciosViandas (
    Id             INTEGER      PRIMARY KEY,
    ServicioId     INT          NOT NULL REFERENCES Servicios (ServicioId),
    Origen         INT          NOT NULL REFERENCES Paradas (Parada),
    Destino        INT          NOT NULL REFERENCES Paradas (Parada),
    Calidad        CHAR(3)      NOT NULL,
    ViandaTipoId   INT          NOT NULL REFERENCES ViandasTipos (Id),
    Agencia        CHAR(6)      NOT NULL,
    AltaUsuario    VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha      DATETIME,
    UNIQUE (ServicioId, Origen, Destino, Calidad)
);
