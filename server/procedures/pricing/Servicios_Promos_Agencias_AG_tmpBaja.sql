-- Servicios_Promos_Agencias_AG_tmpBaja()
-- Clears the agencies the session's agency dialog chose.
@include pricing/_common/PromosAgenciasAGTmp.sql;
DELETE FROM PromosAgenciasAGTmp;
