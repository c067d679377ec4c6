-- Distribuciones_Butacas_Tmp_Del()
-- Clears the session's cell rows of the seat map being saved; made on the
-- first clear. Distribuciones_Butacas_Alta2 fills it, Distribuciones_Alta3
-- takes its rows over.
CREATE TEMP TABLE IF NOT EXISTS DistribucionesButacasTmp (
    Empresa CHAR(3) NOT NULL, Distribucion INT NOT NULL, Piso CHAR(1) NOT NULL, Fila INT NOT NULL,
    Columna INT NOT NULL, Texto VARCHAR(60) NOT NULL, Color INT NOT NULL, Calidad CHAR(3),
    PRIMARY KEY (Empresa, Distribucion, Piso, Fila, Columna));
DELETE FROM DistribucionesButacasTmp;
