-- The session's temporary table ServiciosEventualRutaTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ServiciosEventualRutaTmp (Orden INT NOT NULL, Parada INT NOT NULL,
                                                          Distancia REAL NOT NULL DEFAULT 0, Tiempo INT NOT NULL DEFAULT 0);
