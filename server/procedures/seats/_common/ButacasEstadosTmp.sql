-- The session's temporary table ButacasEstadosTmp, made at its first use.
CREATE TEMP TABLE IF NOT EXISTS ButacasEstadosTmp (
    Empresa CHAR(3), Servicio CHAR(4), Fecha DATETIME, Butaca INT,
    Tipo CHAR(1),            -- 'B' the seat, 'V' a sold stretch, 'R' a reserved stretch
    Prioridad INT, Stock CHAR(1), OrdenDesde INT, OrdenHasta INT,
    ButacaNueva INT);        -- a stretch (or a stock seat) moved by the per-segment reseating
