-- Road authorities whose cards the buses carry, the receipt types tied to
-- each of them, and the cards of the buses (number and expiry per authority).

CREATE TABLE OrganismosViales (
    EntidadId            INTEGER      PRIMARY KEY,
    Codigo               VARCHAR(6)   NOT NULL UNIQUE,
    Descripcion          VARCHAR(50)  NOT NULL,
    TipoAsignacion       CHAR(1)      NOT NULL CHECK (TipoAsignacion IN ('S', 'U')),   -- S to services, U to buses
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha            DATETIME,
    Anulado              CHAR(1)      NOT NULL DEFAULT '0',
    BajaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    BajaFecha            DATETIME
);

CREATE TABLE Personal_Rendicion_Comprobantes_Tipos_Organismos (
    ComprobanteId        INT          NOT NULL REFERENCES Personal_Rendicion_Comprobantes_Tipos (ComprobanteId),
    OrganismoId          INT          NOT NULL REFERENCES OrganismosViales (EntidadId),
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha            DATETIME,
    PRIMARY KEY (ComprobanteId, OrganismoId)
);

-- A bus's card with one road authority; a removed card stays, marked annulled.
CREATE TABLE OrganismosVialesUnidades (
    VinculacionId        INTEGER      PRIMARY KEY,
    Empresa              CHAR(3)      NOT NULL,
    Chasis               VARCHAR(30)  NOT NULL,
    OrganismoId          INT          NOT NULL REFERENCES OrganismosViales (EntidadId),
    Tarjeta              VARCHAR(20)  NOT NULL,
    Vencimiento          DATETIME     NOT NULL,
    AltaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    AltaFecha            DATETIME,
    ModUsuario           VARCHAR(20)  NOT NULL DEFAULT '',
    ModFecha             DATETIME,
    Anulado              CHAR(1)      NOT NULL DEFAULT '0',
    BajaUsuario          VARCHAR(20)  NOT NULL DEFAULT '',
    BajaFecha            DATETIME
);
CREATE UNIQUE INDEX OrganismosVialesUnidades_Vigente ON OrganismosVialesUnidades (Empresa, Chasis, OrganismoId)
    WHERE Anulado = '0';

-- The buses in service, each with its cards in force (one row with no card
-- when it has none): what the card listings read.
CREATE VIEW OrganismosVialesTarjetas AS
SELECT i.rowid AS UnidadId, i.Empresa, i.Interno, i.Patente, i.Chasis,
       o.EntidadId AS OrganismoId, o.Codigo, o.Descripcion,
       u.Tarjeta, u.Vencimiento, u.AltaUsuario, u.AltaFecha
  FROM Internos i
       LEFT JOIN OrganismosVialesUnidades u ON u.Empresa = i.Empresa AND u.Chasis = i.Chasis AND u.Anulado = '0'
       LEFT JOIN OrganismosViales o ON o.EntidadId = u.OrganismoId
 WHERE i.Estado <> 'Baja';
