-- The session's temporary table BoletosEmbarcadosTmp, made at its first use:
-- the rows of the boarded list a boarding save applies, with their codes
-- worked out as they were sent.
CREATE TEMP TABLE IF NOT EXISTS BoletosEmbarcadosTmp (
    Renglon INTEGER PRIMARY KEY, Empresa TEXT, Boleto INT, Agencia TEXT, Origen INT, Destino INT, Importe NUMERIC,
    Butaca INT, FechaVenta DATETIME, FechaServicio DATETIME, Anulado INT, Devuelto INT, LiberaButaca INT, Ingresado INT,
    Inexistente INT, Calidad TEXT, EmisoraExt TEXT, EsAbierto INT, Abono INT, Cupon INT, EsAbono INT,
    AbonoEstado TEXT);
