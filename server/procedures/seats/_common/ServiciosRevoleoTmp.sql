-- The session's temporary table of seat moves ServiciosRevoleoTmp, made at
-- its first use: one row per item (ticket or reservation) of a seat-move
-- batch, with the service and seat it goes to and the service and seat it
-- was loaded from.
CREATE TEMP TABLE IF NOT EXISTS ServiciosRevoleoTmp (
    Empresa1 TEXT, Numero INT, Tipo TEXT,
    Empresa TEXT, FechaServicio DATETIME, CodigoServicio TEXT, Butaca INT,
    EmpresaCarga TEXT, FechaServicioCarga DATETIME, CodigoServicioCarga TEXT, ButacaOriginal INT,
    Origen TEXT, Destino TEXT, OrigenOriginal TEXT, DestinoOriginal TEXT, EmbOriginal DATETIME, Item INT);
