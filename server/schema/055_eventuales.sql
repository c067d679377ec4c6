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
-- marked for an agency, the seats the counts held per agency stand for, and
-- the released ones of the history (Historico 1). A count takes seats of the
-- service's seat map that nothing else holds (not marked, sold or reserved
-- on any stretch), from the back of the coach (the highest number first),
-- the agencies in code order one after the other; a count larger than the
-- free seats left lists only those.
CREATE VIEW ServiciosStockButacas AS
WITH Libres AS (
    SELECT f.ServicioId, f.Butaca, ROW_NUMBER() OVER (PARTITION BY f.ServicioId ORDER BY f.Butaca DESC) AS Puesto
      FROM (SELECT DISTINCT s.ServicioId, CAST(trim(b.Texto) AS INT) AS Butaca
              FROM Servicios s
              JOIN DistribucionesButacas b ON b.Empresa = s.Empresa AND b.Distribucion = s.Distribucion
             WHERE s.ServicioId IN (SELECT ServicioId FROM ServiciosStock WHERE Butacas > 0)
               AND b.Color = 16777088 AND trim(b.Texto) GLOB '[0-9]*' AND NOT trim(b.Texto) GLOB '*[^0-9]*') f
     WHERE NOT EXISTS (SELECT 1 FROM ServiciosButacas m
                        WHERE m.ServicioId = f.ServicioId AND m.Butaca = f.Butaca AND m.AgenciaStock IS NOT NULL)
       AND NOT EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = f.ServicioId AND t.Butaca = f.Butaca)
), Cupos AS (
    SELECT k.ServicioId, k.Agencia,
           sum(k.Butacas) OVER (PARTITION BY k.ServicioId ORDER BY k.Agencia) - k.Butacas AS Antes,
           sum(k.Butacas) OVER (PARTITION BY k.ServicioId ORDER BY k.Agencia) AS Hasta
      FROM ServiciosStock k
     WHERE k.Butacas > 0
)
SELECT b.ServicioId, b.AgenciaStock AS Agencia, b.Butaca, 1 AS OrdenDesde, NULL AS OrdenHasta, 'S' AS Tipo,
       '' AS Usuario, NULL AS Alta, NULL AS Baja, 0 AS Historico
  FROM ServiciosButacas b WHERE b.AgenciaStock IS NOT NULL
UNION ALL
SELECT c.ServicioId, c.Agencia, l.Butaca, 1, NULL, 'S', '', NULL, NULL, 0
  FROM Cupos c JOIN Libres l ON l.ServicioId = c.ServicioId AND l.Puesto > c.Antes AND l.Puesto <= c.Hasta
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
