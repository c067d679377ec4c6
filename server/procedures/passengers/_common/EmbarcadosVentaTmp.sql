-- The session's temporary table EmbarcadosVentaTmp, made at its first use:
-- the tickets to sell on boarding, with their codes and stop orders worked
-- out as they were sent.
CREATE TEMP TABLE IF NOT EXISTS EmbarcadosVentaTmp (
    Renglon INTEGER PRIMARY KEY, ServicioId INT, Servicio TEXT, FechaServicio DATETIME, Boleto INT, Butaca INT,
    Origen INT, Destino INT, OrdenOrigen INT, OrdenDestino INT, Importe NUMERIC, Agencia TEXT,
    AgenciaTerminal TEXT, FechaVenta DATETIME, Calidad TEXT, Empresa TEXT, EmisoraExt TEXT);
