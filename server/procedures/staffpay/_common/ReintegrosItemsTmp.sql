-- The session's temporary tables of a voucher being saved: the service the
-- assignment window was opened for, the sections and the values as the
-- client calculated them. Made at their first use.
CREATE TEMP TABLE IF NOT EXISTS ReintegrosServicioTmp (ServicioId INT);
CREATE TEMP TABLE IF NOT EXISTS ReintegrosItemsTmp (
    Empresa TEXT, Item INT, EmpresaServicio TEXT, Servicio TEXT, FechaServicio DATETIME, IR TEXT, FR TEXT,
    Desde TEXT, Hasta TEXT, Salida DATETIME, Llegada DATETIME, Plantilla TEXT);
CREATE TEMP TABLE IF NOT EXISTS ReintegrosDiferenciasTmp (
    DesayunoCant INT, DesayunoImp NUMERIC, DesayunoBloqueado TEXT, AlmuerzoCant INT, AlmuerzoImp NUMERIC,
    AlmuerzoBloqueado TEXT, MeriendaCant INT, MeriendaImp NUMERIC, MeriendaBloqueado TEXT, CenaCant INT,
    CenaImp NUMERIC, CenaBloqueado TEXT, CamaCant INT, CamaImp NUMERIC, CamaBloqueado TEXT, MontoFijoPlantilla NUMERIC);
