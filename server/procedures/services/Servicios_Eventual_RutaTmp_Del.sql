-- Servicios_Eventual_RutaTmp_Del()
-- Clears the session's temporary route of an occasional service.
CREATE TEMP TABLE IF NOT EXISTS ServiciosEventualRutaTmp (Orden INT NOT NULL, Parada INT NOT NULL,
                                                          Distancia REAL NOT NULL DEFAULT 0, Tiempo INT NOT NULL DEFAULT 0);
DELETE FROM ServiciosEventualRutaTmp;
