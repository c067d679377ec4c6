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
