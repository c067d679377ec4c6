-- The session's temporary table DistribucionesExcepcionesTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS DistribucionesExcepcionesTmp (
    Butaca         INT          PRIMARY KEY,
    Calidad        VARCHAR(10)  NOT NULL
);
