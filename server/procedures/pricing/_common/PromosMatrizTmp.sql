-- The session's temporary tables PromosMatrizTmp (each stretch of the
-- services found, with its kilometres, its order and whether a service of
-- it carries a promotion of the earlier format) and PromosMatrizFilasTmp
-- (the stretches with a fare, placed on their page, row and column), made at
-- their first use.
CREATE TEMP TABLE IF NOT EXISTS PromosMatrizTmp (
    Origen INT, Destino INT, Calidad TEXT, Km INT, OrdenPar TEXT, ConPromo INT,
    PRIMARY KEY (Origen, Destino, Calidad));
CREATE TEMP TABLE IF NOT EXISTS PromosMatrizFilasTmp (
    Pagina INT, Fila INT, Col INT, Origen INT, Destino INT, Calidad TEXT, Tarifa MONEY, ConPromo INT,
    PRIMARY KEY (Pagina, Fila, Col));
