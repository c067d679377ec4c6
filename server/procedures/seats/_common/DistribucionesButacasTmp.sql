-- The session's temporary table DistribucionesButacasTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS DistribucionesButacasTmp (
    Empresa CHAR(3) NOT NULL, Distribucion INT NOT NULL, Piso CHAR(1) NOT NULL, Fila INT NOT NULL,
    Columna INT NOT NULL, Texto VARCHAR(60) NOT NULL, Color INT NOT NULL, Calidad CHAR(3),
    PRIMARY KEY (Empresa, Distribucion, Piso, Fila, Columna));
