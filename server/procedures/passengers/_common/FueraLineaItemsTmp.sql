-- The session's temporary table FueraLineaItemsTmp (the priced items of the
-- off-line service being saved), made at its first use.
CREATE TEMP TABLE IF NOT EXISTS FueraLineaItemsTmp (Orden INTEGER PRIMARY KEY, Empresa TEXT, Fecha DATETIME, Servicio TEXT,
                                                    ItemId TEXT, Item TEXT, CostoAdicional TEXT, PorKms TEXT,
                                                    Kilometros TEXT, Importe TEXT, Cantidad TEXT, Eliminar TEXT);
