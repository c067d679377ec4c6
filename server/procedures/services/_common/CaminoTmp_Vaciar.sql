-- The session's stops of a journey to find or make (Camino_Buscar.sql), empty.
CREATE TEMP TABLE IF NOT EXISTS CaminoTmp (Orden INT PRIMARY KEY, Parada INT, Minutos INT, Espera INT, Salida INT);
DELETE FROM CaminoTmp;
