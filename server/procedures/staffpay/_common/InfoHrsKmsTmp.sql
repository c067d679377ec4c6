-- The session's temporary table of the per-person reports: one row per
-- person (or bus) and service of the report asked last, with the service's
-- real and agreed hours and kilometres and what its concepts pay. Reads and
-- sets nothing.
CREATE TEMP TABLE IF NOT EXISTS Servicios_Info_HrsKms_Tmp (
    Persona TEXT, Nombre TEXT, ServicioId INT, Servicio TEXT, Salida DATETIME, PorTramos INT,
    KmsReales REAL, KmsPactados REAL, HorasReales REAL, HorasPactadas REAL, Conceptos MONEY);
