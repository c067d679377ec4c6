-- The session's temporary table ServiciosLibresTmp, made at its first use:
-- the departures of a free-seat chart search with the stretch of their
-- journey between the chosen ends (stop orders) and their seats.
CREATE TEMP TABLE IF NOT EXISTS ServiciosLibresTmp (
    ServicioId INT PRIMARY KEY, Servicio TEXT, Calidad TEXT, Dia DATE, Hora TEXT, Recorrido INT,
    OrdenDesde INT, OrdenHasta INT, Asientos INT, Ocupados INT, Porcentaje REAL, Fila INT);
