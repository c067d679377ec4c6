-- The session's temporary table RevoleoTmp, made at its first use: the
-- rows of a seat-move batch (the transfer's, the link's or the
-- reseating's), one per passenger of the services the batch moves, with the
-- service it is on now and the one it was loaded from.
CREATE TEMP TABLE IF NOT EXISTS RevoleoTmp (
    Fila            INTEGER PRIMARY KEY,
    EmpresaEnvia    TEXT,
    Numero          TEXT,
    Tipo            TEXT,
    Empresa         TEXT,
    Fecha           TEXT,
    Servicio        TEXT,
    Butaca          TEXT,
    EmpresaCarga    TEXT,
    FechaCarga      TEXT,
    ServicioCarga   TEXT,
    ButacaOriginal  TEXT,
    Origen          TEXT,
    Destino         TEXT,
    OrigenOriginal  TEXT,
    DestinoOriginal TEXT,
    EmbOriginal     TEXT,
    Item            TEXT
);
