-- Butacas_Estados_Tmp_Del(@Empresa)
-- Clears the session's seat-state rows of the company's services.
CREATE TEMP TABLE IF NOT EXISTS ButacasEstadosTmp (
    Empresa CHAR(3), Servicio CHAR(4), Fecha DATETIME, Butaca INT,
    Tipo CHAR(1), Prioridad INT, Stock CHAR(1), OrdenDesde INT, OrdenHasta INT);
DELETE FROM ButacasEstadosTmp WHERE Empresa = @Empresa;
