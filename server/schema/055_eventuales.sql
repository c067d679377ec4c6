-- Occasional services over a date range: the work of one range check, one
-- row per date of the range under its key (Conexion), with whether the
-- range could lock the date's service, whether it took that lock itself and
-- whether the date is still to be generated.
CREATE TABLE ServiciosEventualRangos (
    Conexion       VARCHAR(20)  NOT NULL,
    Fecha          VARCHAR(10)  NOT NULL,            -- dd/mm/yyyy, as the check lists it
    ServicioId     INT          NOT NULL,
    Bloqueado      BIT          NOT NULL DEFAULT 0,
    Tomado         BIT          NOT NULL DEFAULT 0,
    Generar        BIT          NOT NULL DEFAULT 1,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Alta           DATETIME,
    PRIMARY KEY (Conexion, Fecha)
);

-- Seat stock of a dated service released or moved: the agency, seat and
-- section it was held for, who stocked it and when it was released.
CREATE TABLE ServiciosStockHistoria (
    ServicioId     INT          NOT NULL,
    Agencia        CHAR(6)      NOT NULL,
    Butaca         INT          NOT NULL,
    OrdenDesde     INT          NOT NULL DEFAULT 1,
    OrdenHasta     INT,
    Usuario        VARCHAR(20)  NOT NULL DEFAULT '',
    Alta           DATETIME     NOT NULL,
    Baja           DATETIME     NOT NULL
);

-- Every stocked seat of a service, one row per seat and section: the seats
-- marked for an agency and the counts held per agency (numbered from 41),
-- with the released ones of the history (Historico 1).
CREATE VIEW ServiciosStockButacas AS
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 60)
SELECT b.ServicioId, b.AgenciaStock AS Agencia, b.Butaca, 1 AS OrdenDesde, NULL AS OrdenHasta, 'S' AS Tipo,
       '' AS Usuario, NULL AS Alta, NULL AS Baja, 0 AS Historico
  FROM ServiciosButacas b WHERE b.AgenciaStock IS NOT NULL
UNION ALL
SELECT k.ServicioId, k.Agencia, 40 + n.k, 1, NULL, 'S', '', NULL, NULL, 0
  FROM ServiciosStock k JOIN n ON n.k <= k.Butacas
UNION ALL
SELECT h.ServicioId, h.Agencia, h.Butaca, h.OrdenDesde, h.OrdenHasta, 'H', h.Usuario, h.Alta, h.Baja, 1
  FROM ServiciosStockHistoria h;

-- The short-section restriction: the percentage of a dated service (fares
-- below it of the service's dearest one are not offered) and the agencies
-- whose sales it restricts, with who changed them last.
CREATE TABLE ServiciosRestriccion (
    ServicioId     INT           PRIMARY KEY,
    Porcentaje     DECIMAL(5,2)  NOT NULL DEFAULT 0,
    Usuario        VARCHAR(20)   NOT NULL DEFAULT '',
    Fecha          DATETIME
);
CREATE TABLE AgenciasRestriccion (
    Empresa        CHAR(3)       NOT NULL,
    Agencia        CHAR(6)       NOT NULL,
    Restringir     BIT           NOT NULL DEFAULT 0,
    Usuario        VARCHAR(20)   NOT NULL DEFAULT '',
    Fecha          DATETIME,
    PRIMARY KEY (Empresa, Agencia)
);
